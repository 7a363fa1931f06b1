/*
 * Holds the English wording of the German screen texts and looks a text up in it. The pairs sit in
 * one constant array, which EnglishTexts hands out as it stands, while EnglishText searches a hash
 * map built from that array on its first call. A text is matched whole, byte for byte, blanks and
 * control characters included, so the German of a pair has to change together with the German a
 * screen draws. A text without a pair comes back unchanged, which serves formulas and symbols but
 * also means that a mistyped key raises no error. The two functions can be called in any order.
 */
#include "program/texts_en.h"

#include <unordered_map>

namespace ok {

namespace {

// German as the screens draw it -> English. A text the screen completes with a value is here
// by its fixed start ("* Sie haben L = "); the value follows in both languages. Texts that
// read the same in English (formulas, symbols, units, "R/C   parallel") are not here. Where a
// key symbol or a second column stands at a fixed place after a text, the English is padded
// with blanks to end where the German ends.
constexpr TextPair kEnglish[] = {
    // screen_frame.cpp
    {"ein »Zeigerfix\x0d« -Programm", "a »Zeigerfix\x0d« program"},
    {"= zum Menü", "= to menu"},
    {"<┘ = zum Menü", "<┘ = to menu"},
    // cutoff.cpp
    {"Damit wird die Grenzfrequenz:", "So the cutoff frequency is:"},
    {"Die Grenzfrequenz ist die Frequenz, bei der R = Xc ist.",
     "The cutoff frequency is the frequency at which R = Xc."},
    {"Die Grenzfrequenz ist die Frequenz, bei der R = XL ist.",
     "The cutoff frequency is the frequency at which R = XL."},
    {"Recht so ?    j  /  n oder ' RETURN", "Is this right ?   y  /  n or ' RETURN"},
    // hints.cpp
    {"* Hinweis zur Wahl des Widerstandes R:", "* Hint for choosing the resistor R:"},
    {"  Wenn Sie die RLC-Reihenschaltung als Schwingkreis betreiben wollen, so dürfen Sie R nur "
     "bis ca. 1kΩ wählen,",
     "  If you want to run the RLC series circuit as a resonant circuit, choose R only up to about "
     "1kΩ,"},
    {"  oder besser noch nur bis ca. 500Ω. Sonst sind die Verluste zu groß und der Kreis gerät "
     "kaum in Resonanz.",
     "  or better only up to about 500Ω. Otherwise the losses are too large and the circuit hardly "
     "resonates."},
    {"  Die Güte Q ist sonst zu klein und die Bandbreite b wird sehr groß.",
     "  Otherwise the quality factor Q is too small and the bandwidth b becomes very large."},
    {"=> Mehr über Schwingkreise erfahren Sie im Programm 'resolab.exe' .",
     "=> You can learn more about resonant circuits in the program 'resolab.exe' ."},
    {"  Wenn Sie die RLC-Parallelschaltung als Schwingkreis betreiben wollen, so müssen Sie R "
     "größer als ca. 10kΩ wählen,",
     "  If you want to run the RLC parallel circuit as a resonant circuit, choose R larger than "
     "about 10kΩ,"},
    {"  sonst wird der Schwingkreis zu stark bedämpft und gerät kaum in Resonanz.",
     "  otherwise the resonant circuit is damped too strongly and hardly resonates."},
    {"* Hinweis zur Wahl der Induktivitäten für bestimmte Resonanzfrequenzen:      x)",
     "* Hint for choosing the inductance for given resonant frequencies:      x)"},
    {"  für fres ≈ 1kHz  =>  L ca. 100mH ... 200mH",
     "  for fres ≈ 1kHz  =>  L approx. 100mH ... 200mH"},
    {"  für fres ≈ 5kHz  =>  L ca. 50mH ... 100mH",
     "  for fres ≈ 5kHz  =>  L approx. 50mH ... 100mH"},
    {"  für fres ≈ 10kHz  =>  L ca. 20mH ... 50mH",
     "  for fres ≈ 10kHz  =>  L approx. 20mH ... 50mH"},
    {"  für fres ≈ 50kHz  =>  L ca. 5mH ... 10mH",
     "  for fres ≈ 50kHz  =>  L approx. 5mH ... 10mH"},
    {"  für fres ≈ 100kHz  =>  L ca. 1mH ... 2mH",
     "  for fres ≈ 100kHz  =>  L approx. 1mH ... 2mH"},
    {"  für fres ≈ 500kHz  =>  L ca. 0.2mH ... 0.5mH",
     "  for fres ≈ 500kHz  =>  L approx. 0.2mH ... 0.5mH"},
    {"  für fres ≈ 1MHz  =>  L ca. 0.1mH ... 0.2mH",
     "  for fres ≈ 1MHz  =>  L approx. 0.1mH ... 0.2mH"},
    {"  für fres ≈ 5MHz  =>  L ca. 10µH ... 50µH",
     "  for fres ≈ 5MHz  =>  L approx. 10µH ... 50µH"},
    {"x) Diese Werte ergeben sich aus der in der Praxis herstellbaren Induktivitäten mit den nicht "
     "zu vermeidenden Verlusten.",
     "x) These values follow from the inductors that can be made in practice, with their "
     "unavoidable losses."},
    {"* Hinweis zur Wahl der Kapazität für R = ", "* Hint for choosing the capacitance for R = "},
    {"  Wenn Sie C zwischen 100pF und 1nF wählen, => dann ist die Grenzfrequenz fg = ",
     "  If you choose C between 100pF and 1nF, => the cutoff frequency is fg = "},
    {"  Wenn Sie C zwischen 1nF  und 10nF wählen, => dann ist die Grenzfrequenz fg = ",
     "  If you choose C between 1nF  and 10nF, => the cutoff frequency is fg = "},
    {"  Wenn Sie C zwischen 10nF und 100nF wählen, => dann ist die Grenzfrequenz fg = ",
     "  If you choose C between 10nF and 100nF, => the cutoff frequency is fg = "},
    {"  Wenn Sie C zwischen 100nF und 1µF wählen, => dann ist die Grenzfrequenz fg = ",
     "  If you choose C between 100nF and 1µF, => the cutoff frequency is fg = "},
    {"=> Die Grenzfrequenz ist die Frequenz, bei der Xc = R ist.",
     "=> The cutoff frequency is the frequency at which Xc = R."},
    {"* Hinweis zur Wahl der Induktivität für R = ", "* Hint for choosing the inductance for R = "},
    {"  Wenn Sie L zwischen 0,1mH und 1mH wählen, => dann ist die Grenzfrequenz fg = ",
     "  If you choose L between 0.1mH and 1mH, => the cutoff frequency is fg = "},
    {"  Wenn Sie L zwischen 1mH  und 10mH wählen, => dann ist die Grenzfrequenz fg = ",
     "  If you choose L between 1mH  and 10mH, => the cutoff frequency is fg = "},
    {"  Wenn Sie L zwischen 10mH und 100mH wählen, => dann ist die Grenzfrequenz fg = ",
     "  If you choose L between 10mH and 100mH, => the cutoff frequency is fg = "},
    {"  Wenn Sie L zwischen 100mH und 1H wählen, => dann ist die Grenzfrequenz fg = ",
     "  If you choose L between 100mH and 1H, => the cutoff frequency is fg = "},
    {"=> Die Grenzfrequenz ist die Frequenz, bei der XL = R ist.",
     "=> The cutoff frequency is the frequency at which XL = R."},
    {"* Sie haben L = ", "* You have chosen L = "},
    {" gewählt.", "."},
    {"  Wählen Sie nun ", "  Now choose "},
    {" für fres ≈ ", " for fres ≈ "},
    {" und ", " and "},
    {" oder einen anderen Wert dazwischen.", " or another value in between."},
    // resonance.cpp
    {"Wird die R-L-C-Schaltung als Schwingkreis aufgefasst, so ergeben sich folgende Kenngrößen:",
     "Regarded as a resonant circuit, the R-L-C circuit has the following characteristics:"},
    {"Die Resonanzfrequenz fr => Das ist die Frequenz, bei der XL = Xc .",
     "The resonant frequency fr => the frequency at which XL = Xc ."},
    {"Güte Q = R/XL oder R/Xc bei fres  = ", "Quality Q = R/XL or R/Xc at fres  = "},
    {"Güte Q = XL/R oder Xc/R bei fres  = ", "Quality Q = XL/R or Xc/R at fres  = "},
    {"<= Eine Güte von <=1 ergibt keinen Sinn.", "<= A quality factor of <=1 makes no sense."},
    {"<= Eine Güte von Q<=1 ergibt keinen Sinn.", "<= A quality factor Q<=1 makes no sense."},
    {"<= Eine Güte von Q>70 ist mit praktischen", "<= A quality factor Q>70 cannot be reached"},
    {"Bauelementen wegen der Spulenverluste", "with real components because of the"},
    {"nicht zu erreichen. R wird durch den parallel zu", "coil losses. R is lowered by the loss"},
    {"nicht zu erreichen. R wird durch den in Reihe zu", "coil losses. R is raised by the loss"},
    {"L liegenen Verlustwiderstand Rvp von L vermindert.", "resistance Rvp of L, parallel to L."},
    {"L liegenen Verlustwiderstand Rv von L vergrößert.", "resistance Rv of L, in series with L."},
    {"Bandbreite b = fres/Q  = ", "Bandwidth b = fres/Q  = "},
    {"<= Eine Bandbreite von b>=2∙fres ergibt keinen Sinn.",
     "<= A bandwidth of b>=2∙fres makes no sense."},
    {"Recht so ?    j  /  n oder ' RETURN '", "Is this right ?   y  /  n or ' RETURN '"},
    // value_input.cpp
    {"R-Wert eingeben (z.B. 2.2 => nicht 2,2)  =>  dann ' RETURN",
     "Enter R value (e.g. 2.2 => not 2,2)  =>  then        ' RETURN"},
    {"R-Dimension eingeben =>  k - M  =>  dann ' RETURN",
     "Enter R unit =>  k - M  =>  then                ' RETURN"},
    {"L-Wert eingeben  =>  dann ' RETURN", "Enter L value  =>  then      ' RETURN"},
    {"L-Dimension eingeben =>  m  =>  dann ' RETURN",
     "Enter L unit =>  m  =>  then                ' RETURN"},
    {"C-Wert eingeben => dann ' RETURN", "Enter C value => then      ' RETURN"},
    {"C-Dimension eingeben =>  p - n - u  =>  dann ' RETURN",
     "Enter C unit =>  p - n - u  =>  then                ' RETURN"},
    {"U1 =     Vss (ca.3Vss...200Vss)", "U1 =     Vss (about 3Vss...200Vss)"},
    {"Spannung U1 eingeben (z.B. 6.5 => nicht 6,5) => dann ' RETURN",
     "Enter the voltage U1 (e.g. 6.5 => not 6,5) => then       ' RETURN"},
    // plot_frame.cpp
    {"Realteil R in Ω  -\x1a", "Real part in Ω -\x1a"},
    {"Realteil R in kΩ  -\x1a", "Real part in kΩ -\x1a"},
    {"Realteil R in kΩ/MΩ  -\x1a", "Real part in kΩ/MΩ -\x1a"},
    {"Realteil R in MΩ  -\x1a", "Real part in MΩ -\x1a"},
    {"schneller Lauf = F12", "fast sweep = F12"},
    {"langsamer Lauf = F11", "slow sweep = F11"},
    // rc_parallel.cpp
    {"Zeigerbilder:", "Phasor diagrams:"},
    {"Strom-Dreieck", "Current triangle"},
    {"Leitwert-Dreieck", "Y triangle"},
    {"Realteil = Z∙cos(phi)", "Real = Z∙cos(phi)"},
    {"Imaginärteil = Z∙sin(phi)", "Imag. = Z∙sin(phi)"},
    {" >>>>>             Ortskurve einer Parallelschaltung R - C               <<<<< ",
     " >>>>>          Impedance locus of an R - C parallel circuit            <<<<< "},
    {"bei phi = -45°", "at phi = -45°"},
    {"Darstellungsbereich:  10Hz.........1MHz", "Frequency range:  10Hz.........1MHz"},
    // rc_series.cpp
    {"Zeigerbilder für I/U und R/Xc/Z:", "Phasors for I/U and R/Xc/Z:"},
    {"Spannungs-", "Voltage"},
    {"Dreieck", "triangle"},
    {"Widerstands-", "Impedance"},
    {" >>>>>              Ortskurve einer Reihenschaltung R - C               <<<<< ",
     " >>>>>           Impedance locus of an R - C series circuit             <<<<< "},
    {"Darstellungsbereich:  ", "Frequency range:  "},
    // rl_parallel.cpp
    {"Zeigerbilder für I/U und G/BL/Y:", "Phasors for I/U and G/BL/Y:"},
    {" >>>>>             Ortskurve einer Parallelschaltung R - L               <<<<< ",
     " >>>>>          Impedance locus of an R - L parallel circuit            <<<<< "},
    {"bei phi = +45°", "at phi = +45°"},
    {"Darstellungsbereich:  100Hz........10MHz", "Frequency range:  100Hz........10MHz"},
    // rl_series.cpp
    {" >>>>>              Ortskurve einer Reihenschaltung R - L               <<<<< ",
     " >>>>>           Impedance locus of an R - L series circuit             <<<<< "},
    {"Darstellungsbereich:  10Hz........", "Frequency range:  10Hz........"},
    // rlc_locus.cpp
    {"aktuelle Werte:", "current values:"},
    // rlc_parallel.cpp
    {"Berechnungen für die Ortskurve:", "Calculations for the locus:"},
    {"Z = 1/Y  mit  phi(Z) = -phi(Y)", "Z = 1/Y  with  phi(Z) = -phi(Y)"},
    {" >>>>>           Ortskurve einer Parallelschaltung R - L - C           <<<<< ",
     " >>>>>        Impedance locus of an R - L - C parallel circuit        <<<<< "},
    {"Darstellungsbereich: ", "Frequency range: "},
    // rlc_series.cpp
    {"Realteil = R", "Real part = R"},
    {"Imaginärteil = j(XL+Xc)", "Imag. part = j(XL+Xc)"},
    {" >>>>>            Ortskurve einer Reihenschaltung R - L - C           <<<<< ",
     " >>>>>         Impedance locus of an R - L - C series circuit         <<<<< "},
    // sweep.cpp
    {"laufende Frequenz", "sweep frequency"},
    // sweep_speed.cpp
    {"' s ' oder        =   schneller....Lauf....langsamer   =   ' l '",
     "' s ' or           =   faster.....sweep.....slower   =   ' l '"},
    // pass_band.cpp
    {"Durchlasskurve = Bode-Diagramm für das Wienglied",
     "Pass band = Bode diagram of the Wien network"},
    // wien_design.cpp
    {"* Hinweis zur Wahl der Bauelemente R1/R2 und C1/C2:",
     "* Hint for choosing the components R1/R2 and C1/C2:"},
    {"  In der Regel sind die Werte von R1 und R2 gleich   =>   R1 = R2 .",
     "  As a rule the values of R1 and R2 are equal   =>   R1 = R2 ."},
    {"  Das gilt auch für die Werte von C1 und C2   =>   C1 = C2 .",
     "  The same holds for the values of C1 and C2   =>   C1 = C2 ."},
    {"  Dann wird die Ausgangsspannung   =>    U2 = 1/3∙U1 .",
     "  The output voltage is then   =>    U2 = 1/3∙U1 ."},
    {"  Grundsätzlich können Sie aber auch alle Werte verschieden wählen.",
     "  In principle, though, you may choose all values differently."},
    {"=> Mehr über das Wienglied erfahren Sie im Programm 'filtr.exe' .",
     "=> You can learn more about the Wien network in the program 'filtr.exe' ."},
    {"* Hinweis nach der Wahl von R1 = ", "* Hint after choosing R1 = "},
    {"  Die Grenzfrequenz fg = ", "  The cutoff frequency fg = "},
    {"  Wählen Sie R2 = R1  und C2 = C1  oder die Werte zumindest im gleichen Bereich. Das ist "
     "dann sinnvoll.",
     "  Choose R2 = R1  and C2 = C1  or the values at least in the same range. That is sensible."},
    {"  Grundsätzlich können Sie aber auch alle Werte ganz verschieden wählen.",
     "  In principle, though, you may choose all values quite differently."},
    {"* Hier wird nachfolgend die Durchlasskurve des Wiengliedes mit den gewählten Werten "
     "dargestellt.",
     "* The pass band of the Wien network with the chosen values is shown next."},
    {"  Die Berechnung und Darstellung kann schnell oder langsam ablaufen.   =>   Wählen Sie !",
     "  The calculation and plotting can run fast or slow.   =>   Choose !"},
    {"Die Schaltung hat ein ähnliches Verhalten wie ein Schwingkreis mit sehr kleiner Güte.",
     "The circuit behaves much like a resonant circuit with a very low quality factor."},
    {"Die Frequenz fo ist die Frequenz, bei der U2 ein Maximum hat.",
     "The frequency fo is the frequency at which U2 has its maximum."},
    {"Bei der Frequenz fo ist die Phasenverschiebung U2 => U1 gleich Null.   phi(U2) = 0°",
     "At the frequency fo the phase shift U2 => U1 is zero.   phi(U2) = 0°"},
    {"  und C1 = ", "  and C1 = "},
    {" .  Bei dieser liegt etwa dann auch die maximal durchgelassene Frequenz fo.",
     " .  The frequency fo of the largest output voltage lies about there as well."},
    {"Bei der Frequenz fo ist die Ausgangsspannung U2 = ",
     "At the frequency fo the output voltage is U2 = "},
    {"bei fo", "at fo"},
    // wien_locus.cpp
    {"Realteil U2 in V  -\x1a", "Real part in V  -\x1a"},
    {"Realteil Z2", "Real part Z2"},
    {"ImaginärteilZ2", "Imag. part Z2"},
    {"U2 mit phiU2U1 wird über die Zeiger", "U2 with phiU2U1 is derived from the"},
    {"von R1-Xc1-Z11-Z2-Z1 und daraus", "phasors R1-Xc1-Z11-Z2-Z1 and from"},
    {"über IR1C1-UR1C1-IR2-U2 abgeleitet.", "them via IR1C1-UR1C1-IR2-U2."},
    {"Realteil U2  = U2∙cos(phiU2U1)", "Real part U2  = U2∙cos(phiU2U1)"},
    {"Imaginärteil ±jU2  = U2∙sin(phiU2U1)", "Imag. part ±jU2  = U2∙sin(phiU2U1)"},
    {" >>>>>      Ortskurve eines Wiengliedes für die Ausgangsspanung U2      <<<<< ",
     " >>>>>           Locus of the output voltage U2 of a Wien network           <<<<< "},
    {"Darstellungsbereich: 10Hz ....... 1MHz", "Frequency range: 10Hz ....... 1MHz"},
    // wien_schematic.cpp
    {"Wien-Glied", "Wien network"},
    // wien_sequence.cpp
    {"weiter zur Ortskurve = j / n oder 'RETURN", "continue to the locus = y / n or  'RETURN"},
    // exit.cpp
    {"=>    Wollen Sie das Programm wirklich verlassen  j oder      / n",
     "=>    Do you really want to leave the program ?  y or          / n"},
    // explanations.cpp
    {"'Was sind' Ortskurven ?", "'What are' locus diagrams ?"},
    {"Ortskurven sind die frequenzabhängige Darstellung z. B. des Scheinwiderstandes Z einer "
     "komplexen Schaltung aus R - L - C .",
     "Locus diagrams show, for example, the impedance Z of a complex circuit of R - L - C as a "
     "function of frequency."},
    {"Dabei ist der Scheinwiderstand Z aufgeteilt in Realteil = Wirkwiderstand R und dem "
     "Imaginärteil = Blinwiderstand ±jX .",
     "The impedance Z is split into the real part = resistance R and the imaginary part = "
     "reactance ±jX ."},
    {"Der Realteil R wird auf der X-Achse aufgetragen, der Imaginärteil ±jX auf der Y-Achse. Der "
     "bei der jeweiligen Frequenz",
     "The real part R is plotted on the X axis, the imaginary part ±jX on the Y axis. The "
     "impedance Z at a given"},
    {"vorhandene Scheinwiderstand Z ist dann die Verbindungslinie eines Punktes auf der Ortskurve "
     "mit dem Ursprung.",
     "frequency is then the line from the origin to a point of the locus."},
    {"Der Phasenwinkel phi ist der Winkel des Z-Zeigers bezogen auf die X-Achse.    Es gibt auch "
     "Ortskurven für Leitwerte Y.",
     "The phase angle phi is the angle of the Z phasor to the X axis.    There are also locus "
     "diagrams of admittances Y."},
    {"teil", ""},
    {"Realteil R", "Real R"},
    {"Die Ortskurve ist eine Senk-", "The locus is a vertical line"},
    {"rechte im Abstand von R vom", "at the distance R from the"},
    {"Ursprung. Die Frequenz 0", "origin. The frequency 0"},
    {"liegt auf der X-Achse, nach", "lies on the X axis; upwards"},
    {"oben nimmt die Frequenz zu.", "the frequency rises. At the"},
    {"Beim Winkel +45° für Z liegt", "angle +45° of Z lies the"},
    {"die Grenzfrequenz fg, bei", "cutoff frequency fg, at"},
    {"der XL = R ist.", "which XL = R."},
    {"liegt im Minus-Unendlichen.", "lies at minus infinity."},
    {"Die X-Achse wird erreicht ", "The X axis is reached"},
    {"bei f gleich unendlich. Beim", "at f equal to infinity. At the"},
    {"Winkel -45° für Z liegt die", "angle -45° of Z lies the"},
    {"Grenzfrequenz fg für Xc = R.", "cutoff frequency fg, Xc = R."},
    {"Die Ortskurve ist eine Para-", "The locus is a line parallel"},
    {"llele im Abstand von R zur", "to the Y axis at the distance"},
    {"Y-Achse. Die Frequenz Null", "R. The frequency zero lies"},
    {"liegt im Minus-Unendlichen. Die", "at minus infinity, the"},
    {"Frequenz Unendlich wird er- ", "frequency infinity is reached"},
    {"reicht bei Plus-Unendlich. Auf", "at plus infinity. On the"},
    {"der X-Achse liegt fres, weil dort", "X axis lies fres, because there"},
    {"XL=Xc. Bei ±45° für Z liegen", "XL=Xc. At ±45° of Z lie"},
    {"die beiden Grenzfrequenzen.", "the two cutoff frequencies."},
    {"Die Ortskurve ist ein Halb-", "The locus is a semicircle"},
    {"kreis mit dem Durchmesser R.", "with the diameter R."},
    {"Die Frequenz 0 liegt im Ur-", "The frequency 0 lies at the"},
    {"sprung => Z = 0, weil XL = 0.", "origin => Z = 0, as XL = 0."},
    {"Die Frequenz Unendlich liegt", "The frequency infinity lies"},
    {"bei R auf der X-Achse, weil", "at R on the X axis, because"},
    {"XL = oo. Grenzfrequ.fg bei +45°.", "XL = oo. Cutoff freq. fg at +45°."},
    {"Die Frequenz 0 liegt auf der", "The frequency 0 lies on the"},
    {"X-Achse, weil Xc = oo. Die", "X axis, because Xc = oo. The"},
    {"Frequenz Unendlich liegt im", "frequency infinity lies at the"},
    {"Ursprung => Z = 0, weil Xc = 0.", "origin => Z = 0, as Xc = 0."},
    {"Die Grenzfrequ. fg bei -45°.", "The cutoff freq. fg at -45°."},
    {"Die Ortskurve ist ein Kreis mit dem", "The locus is a circle with the"},
    {"Durchmesser R. Für f=0 und f=oo", "diameter R. For f=0 and f=oo"},
    {"ist jeweils Z=0 (Ursrung), weil bei", "Z=0 each time (origin), as at"},
    {"f=0 => XL=0 u. bei f=oo => Xc=0.", "f=0 => XL=0 and at f=oo => Xc=0."},
    {"Bei fres ist XL=Xc. R bleibt übrig.", "At fres XL=Xc. Only R remains."},
    {"Die beiden Grenzfrequ. bei ±45° .", "The two cutoff freq. at ±45° ."},
    {"C   4,7nF", "C   4.7nF"},
    {"C  4,7nF", "C  4.7nF"},
    {" >>>>>                  Allgemeine Erklärungen zu Ortskurven               <<<<< ",
     " >>>>>                 General explanations of locus diagrams              <<<<< "},
    // info_pages.cpp
    {"* Das Programm erklärt die Bedeutung der Ortskurven anhand der Reihen- und Parallelschaltung "
     "von RLC.",
     "* The program explains the meaning of locus diagrams with the series and parallel circuits "
     "of RLC."},
    {"  Sie können eigene Werte für R, L und C eingeben und erhalten dann die zugehörigen "
     "Ortskurven.",
     "  You can enter your own values for R, L and C and then get the matching locus diagrams."},
    {"  Anhand von Zeigerbildern werden die Zusammenhänge dargestellt.",
     "  Phasor diagrams show how the quantities are related."},
    {"* Der Berechnungs- und Darstellungsablauf kann schnell oder langsam erfolgen.",
     "* The calculation and plotting can run fast or slow."},
    {"  Der günstigste Maßstab der Ortskurven wird automatisch gewählt.",
     "  The best scale of the locus diagrams is chosen automatically."},
    {"* Die Schaltungen werden weiter ergänzt.", "* More circuits will be added."},
    {"* Ortskurven ist freie Software.", "* Ortskurven is free software."},
    {"  Der Quelltext und die Beschreibung (README) stehen in seinem Repository.",
     "  Its source code and description (README) are in its repository."},
    {"  Dort finden Sie auch, wer daran mitgearbeitet hat und wie es gebaut wird.",
     "  There you also find who has worked on it and how it is built."},
    {"* Das Programm wird ohne jede Gewährleistung und ohne jede Haftung zur Verfügung gestellt.",
     "* The program is provided without any warranty and without any liability."},
    {"Die Auflösung der Programme ist VGA (640*480Pixel).  Ausdrucken einer Bildschirmseite: Bis "
     "Windows 98 mit der 'Druck'-Taste",
     "The resolution of the programs is VGA (640*480 pixels).  Printing a screen page: up to "
     "Windows 98 the 'Print' key puts"},
    {"das Bild in den Zwischenspeicher ablegen. Bei Windows 2000 zuerst 'ALT+RETURN', dann "
     "'ALT+Druck', um die Bildschirmseite",
     "the picture on the clipboard. With Windows 2000 first 'ALT+RETURN', then 'ALT+Print', to put "
     "the screen page"},
    {"in den Zwischenspeicher zu laden.   Dann mit Grafikprogramm über über Bearbeiten -> Einfügen "
     "aufrufen und bearbeiten.",
     "on the clipboard.   Then open it in a graphics program with Edit -> Paste and edit it."},
    {"Bei Windows XP ist der Bildschirmausdruck über das Programm pcxgrab.exe möglich, dazu:",
     "With Windows XP the screen can be printed with the program pcxgrab.exe, as follows:"},
    {"1.  pcxgrab.exe aus dem Internet downloaden.", "1.  Download pcxgrab.exe from the Internet."},
    {"2. Kleine Batch-Datei (3 Zeilen) mit Text-Editor (z.B. NOTEPAD.exe)",
     "2. Write a small batch file (3 lines) with a text editor (e.g. NOTEPAD.exe),"},
    {"   erstellen, z.B. hier zeigfixD.bat benennen und speichern, dann",
     "   name it e.g. zeigfixD.bat here and save it, then"},
    {"   mit zeigfixD.bat das Programm starten, dann",
     "   start the program with zeigfixD.bat, then"},
    {"<=  pcxgrab.exe wird gestartet ", "<=  pcxgrab.exe is started "},
    {"<=  Zeigerfix-Programm wird gestartet", "<=  the Zeigerfix program is started"},
    {"<=  Ende: pcxgrab.exe wird geschlossen.", "<=  End: pcxgrab.exe is closed."},
    {"3. die gewünschten Seiten jeweils mit 'ALT' + 'G' abspeichern. Eine kleine Tonfolge "
     "bestätigt den Vorgang.",
     "3. Save the wanted pages with 'ALT' + 'G' each time. A short melody confirms it."},
    {"   Die gespeicherten Bildschirmseiten erscheinen mit GRAB_01.PCX - GRAB_02.PCX usw. im "
     "gleichen Verzeichnis.",
     "   The saved screen pages appear as GRAB_01.PCX - GRAB_02.PCX etc. in the same folder."},
    {"4. PCX-files mit Grafikprogramm bearbeiten, in *.gif umwandeln o.a.",
     "4. Edit the PCX files with a graphics program, convert them to *.gif etc."},
    {"Achtung: pcxgrab.exe + *.bat-Datei + Zeigerfix-Progr. müssen im gleichen Verzeichnis stehen.",
     "Note: pcxgrab.exe + *.bat file + Zeigerfix program must be in the same folder."},
    {"-> Weiter mit beliebiger Taste !", "-> Continue with any key !"},
    // main_menu.cpp
    {"Was sind Ortskurven ?", "What is a locus ?"},
    {"alle Schaltungen", "all circuits"},
    {"R/C   in Reihe", "R/C   in series"},
    {"R/L   in Reihe", "R/L   in series"},
    {"R/L/C in Reihe", "R/L/C in series"},
    {"Wienglied", "Wien network"},
    {"Farbauswahl          ", "Colours              "},
    {"Hinweise zum Programm", "About the program"},
    {"Hinweise zum Drucken ", "Printing hints"},
    {"Programmende         ", "End program          "},
    {"* Farbdarstellung in vollen Farben", "* full colours"},
    {"* farbig - Hintergrund weiß", "* colour - white background"},
    {"* farbig - Hintergrund schwarz", "* colour - black background"},
    {"* schwarz - weiß => schwarz auf Hintergrund weiß",
     "* black - white => black on a white background"},
    {"* weiß - schwarz => weiß auf Hintergrund schwarz",
     "* white - black => white on a black background"},
    {">>>>>                  Ortskurven                   <<<<< ",
     ">>>>>          Ortskurven - locus diagrams            <<<<< "},
    {"Wert  Dimension: M - k - m - u - n - p", "Value  Unit: M - k - m - u - n - p"},
    {"Auswahl", "Choice"},
    // overview.cpp
    {"Wählen Sie eine Schaltung 1 .... 7", "Choose a circuit 1 .... 7"},
    // startup.cpp
    {"Ortskurven: Die eingebauten Schriften konnten nicht vorbereitet werden.",
     "Ortskurven: The built-in fonts could not be prepared."},
    {"Das Programm endet nach einem beliebigen Tastendruck.", "The program ends after any key."},
    // sketch labels
    {"R 6,8kΩ", "R 6.8kΩ"},
    // measured_marks.cpp
    {" Messpunkt", " measured point"},
    {" Messpunkte", " measured points"},
    {" außerhalb", " outside"},
    {"passen nicht zu U2", "do not fit U2"},
    {"passen nicht zu Z", "do not fit Z"},
    {"Messung: ", "measured: "},
    {"keine Werte:", "no values:"},
    // circuit_fit.h
    {"zu wenige Messpunkte", "too few measured points"},
    {"alle bei einer Frequenz: L und C nicht zu trennen",
     "all at one frequency: L and C cannot be told apart"},
    {"ein Messpunkt mit Z = 0", "a measured point with Z = 0"},
    {"Messpunkte außerhalb des Rechenbereichs", "measured points beyond the range of computation"},
    {"die Messpunkte ergeben kein R > 0", "the measured points give no R > 0"},
    {"die Messpunkte ergeben kein L > 0", "the measured points give no L > 0"},
    {"die Messpunkte ergeben kein C > 0", "the measured points give no C > 0"},
};

}  // namespace

// Gives a view of the table itself, not a copy. The array has static storage, so the span stays
// valid for the whole run and a caller may keep it. The pairs come in the order they are written
// above, grouped by screen, and include the one whose English is empty ("teil"). Should a German
// text ever be entered twice, both pairs would appear here, although EnglishText would answer with
// the first alone.
std::span<const TextPair> EnglishTexts() {
    // The span takes its length from the array type, so a pair added to the table needs no count
    // to be updated.
    return kEnglish;
}

// Returns a view, never a new string, and what it points to depends on the outcome. For a text in
// the table it is a literal that lasts for the whole run; for one that is not, it is the caller's
// own characters. A caller that passes a temporary std::string must therefore use the result
// before that string is gone. There is no prefix search: "* Sie haben L = " is found, but the same
// text with "100mH" attached is not and comes back in German, so a value has to be added after the
// lookup.
std::string_view EnglishText(std::string_view german) {
    // Built once, on the first call, by the lambda that is called on the spot; later calls skip
    // straight to the search. C++ guarantees that the initialization of a local static runs only
    // once even if several threads arrive together, and afterwards the map is only read. Being
    // const, it also rules out operator[], which would insert an empty English text for each
    // unknown German one. The map spares a walk through the whole array for each text looked up.
    static const std::unordered_map<std::string_view, std::string_view> table = [] {
        // Both key and value are views, so the map copies no characters and relies on the table's
        // literals outliving it, which they do. Hash and comparison work on the characters, not on
        // addresses: a std::string put together at run time finds its pair just as the literal in
        // a screen's source does.
        std::unordered_map<std::string_view, std::string_view> t;
        // emplace keeps the entry that is already there, so for a repeated German text the first
        // pair wins and a later one has no effect on the lookup. The map is also shared by all
        // screens: the file names between the pairs only group them and do not limit where they
        // apply. "Dreieck" stands under rc_series.cpp, yet it becomes "triangle" wherever it is
        // looked up. A German word that needs different English on two screens must therefore
        // differ in its German text, if only by a blank.
        for (const TextPair& pair : kEnglish) t.emplace(pair.german, pair.english);
        // The map leaves the lambda by value, but the views in it refer to the literals of the
        // table and not to anything local, so they remain valid.
        return t;
    }();
    // The comparison is exact, including capitals, the number of blanks and the UTF-8 bytes of the
    // umlauts. That is why near twins have pairs of their own: "C   4,7nF" with three blanks and
    // "C  4,7nF" with two, or " Messpunkt" and " Messpunkte", each with its leading blank.
    // Dropping that blank in a caller would make the lookup miss.
    const auto found = table.find(german);
    // A miss is recognised by the iterator and not by an empty result, because an empty English
    // text is a valid translation: "teil" has to become "", so that nothing is drawn in its place,
    // and a test for emptiness would bring the German back. For example, "bei fo" gives "at fo",
    // while "R/C   parallel", which has no pair because it reads the same in both languages, is
    // returned as it came in.
    return found == table.end() ? german : found->second;
}

}  // namespace ok
