#include "shell/info_pages.h"

#include <span>
#include <string_view>

#include "program/screen_frame.h"
#include "program/text.h"

namespace ok {

namespace {

using Role = int ColorScheme::*;

struct PageLine {
    float x, y;
    Role colour;
    std::string_view text;
};

constexpr Role kFrame = &ColorScheme::frameColor;
constexpr Role kPrompt = &ColorScheme::promptColor;
constexpr Role kTitle = &ColorScheme::titleColor;

constexpr PageLine kProgramNotes[] = {
    {5, 342, kFrame,
     "* Das Programm erklärt die Bedeutung der Ortskurven anhand der Reihen- und "
     "Parallelschaltung von RLC."},
    {5, 353, kFrame,
     "  Sie können eigene Werte für R, L und C eingeben und erhalten dann die zugehörigen "
     "Ortskurven."},
    {5, 364, kFrame, "  Anhand von Zeigerbildern werden die Zusammenhänge dargestellt."},
    {5, 375, kFrame,
     "* Der Berechnungs- und Darstellungsablauf kann schnell oder langsam erfolgen."},
    {5, 386, kFrame, "  Der günstigste Maßstab der Ortskurven wird automatisch gewählt."},
    {5, 397, kFrame, "* Die Schaltungen werden weiter ergänzt."},
    // y 408 stays empty.
    {5, 419, kFrame, "* Ortskurven ist freie Software."},
    {5, 430, kFrame, "  Der Quelltext und die Beschreibung (README) stehen in seinem Repository."},
    {5, 441, kFrame, "  Dort finden Sie auch, wer daran mitgearbeitet hat und wie es gebaut wird."},
    {5, 452, kPrompt,
     "* Das Programm wird ohne jede Gewährleistung und ohne jede Haftung zur Verfügung gestellt."},
};

constexpr PageLine kPrintingHints[] = {
    {5, 343, kFrame,
     "Die Auflösung der Programme ist VGA (640*480Pixel).  Ausdrucken einer Bildschirmseite: "
     "Bis Windows 98 mit der 'Druck'-Taste"},
    {5, 353, kFrame,
     "das Bild in den Zwischenspeicher ablegen. Bei Windows 2000 zuerst 'ALT+RETURN', dann "
     "'ALT+Druck', um die Bildschirmseite"},
    {5, 363, kFrame,
     "in den Zwischenspeicher zu laden.   Dann mit Grafikprogramm über über Bearbeiten -> "
     "Einfügen aufrufen und bearbeiten."},
    {5, 373, kFrame,
     "Bei Windows XP ist der Bildschirmausdruck über das Programm pcxgrab.exe möglich, dazu:"},
    {5, 383, kFrame, "1.  pcxgrab.exe aus dem Internet downloaden."},
    {5, 393, kFrame, "2. Kleine Batch-Datei (3 Zeilen) mit Text-Editor (z.B. NOTEPAD.exe)"},
    {5, 403, kFrame, "   erstellen, z.B. hier zeigfixD.bat benennen und speichern, dann"},
    {5, 413, kFrame, "   mit zeigfixD.bat das Programm starten, dann"},
    {338, 393, kTitle, "=>  pcxgrab/I"},
    {338, 403, kTitle, "=>  zeigfixD.exe"},
    {338, 413, kTitle, "=>  pcxgrab/R"},
    {433, 393, kPrompt, "<=  pcxgrab.exe wird gestartet "},
    {433, 403, kPrompt, "<=  Zeigerfix-Programm wird gestartet"},
    {433, 413, kPrompt, "<=  Ende: pcxgrab.exe wird geschlossen."},
    {5, 423, kFrame,
     "3. die gewünschten Seiten jeweils mit 'ALT' + 'G' abspeichern. Eine kleine Tonfolge "
     "bestätigt den Vorgang."},
    {5, 433, kFrame,
     "   Die gespeicherten Bildschirmseiten erscheinen mit GRAB_01.PCX - GRAB_02.PCX usw. im "
     "gleichen Verzeichnis."},
    {5, 443, kFrame, "4. PCX-files mit Grafikprogramm bearbeiten, in *.gif umwandeln o.a."},
    {5, 453, kPrompt,
     "Achtung: pcxgrab.exe + *.bat-Datei + Zeigerfix-Progr. müssen im gleichen Verzeichnis "
     "stehen."},
};

// Both pages share their frame: the lower panel of the menu holds the page, the status line
// asks for a key, and after the key the panel and the left of the bottom bar are restored.
void ShowPage(Program& p, std::span<const PageLine> lines, int slot, int spacing) {
    Erase(p, kLowerPanel);
    for (const PageLine& line : lines)
        Text(p, line.x, line.y, p.colours.*line.colour, slot, spacing, line.text);
    Text(p, 5, 466, p.colours.promptColor, 31, 0, "-> Weiter mit beliebiger Taste !");
    while (p.m.ReadKey().empty()) {
    }
    Erase(p, kLowerPanel);
    p.m.FillBox(1, 464, 200, 478, p.colours.bottomBarColor);
}

}  // namespace

void ShowProgramNotes(Program& p) {
    ShowPage(p, kProgramNotes, 35, 1);
}

void ShowPrintingHints(Program& p) {
    ShowPage(p, kPrintingHints, 32, 0);
}

}  // namespace ok
