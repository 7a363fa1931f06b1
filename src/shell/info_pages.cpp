/*
 * Shows two static pages of text over the lower panel of the main menu and puts the menu's picture
 * back afterwards. Both public functions pass their table of lines, with a font slot and a
 * spacing, to one routine. That routine draws the page, waits for a key and then restores in a
 * fixed order what it painted over. The page stays up for as long as the call lasts, and the key
 * that ends it is dropped.
 */
#include "shell/info_pages.h"

#include <span>
#include <string>
#include <string_view>

#include "program/key_wait.h"
#include "program/screen_frame.h"
#include "program/text.h"

namespace ok {

namespace {

// Lines without a colour role of their own are in frameColor.
constexpr TextLine kProgramNotes[] = {
    {5, 342,
     "* Das Programm erklärt die Bedeutung der Ortskurven anhand der Reihen- und "
     "Parallelschaltung von RLC."},
    {5, 353,
     "  Sie können eigene Werte für R, L und C eingeben und erhalten dann die zugehörigen "
     "Ortskurven."},
    {5, 364, "  Anhand von Zeigerbildern werden die Zusammenhänge dargestellt."},
    {5, 375, "* Der Berechnungs- und Darstellungsablauf kann schnell oder langsam erfolgen."},
    {5, 386, "  Der günstigste Maßstab der Ortskurven wird automatisch gewählt."},
    {5, 397, "* Die Schaltungen werden weiter ergänzt."},
    // y 408 stays empty.
    {5, 419, "* Ortskurven ist freie Software."},
    {5, 430, "  Der Quelltext und die Beschreibung (README) stehen in seinem Repository."},
    {5, 441, "  Dort finden Sie auch, wer daran mitgearbeitet hat und wie es gebaut wird."},
    {5, 452,
     "* Das Programm wird ohne jede Gewährleistung und ohne jede Haftung zur Verfügung gestellt.",
     kNoTail, role::kPrompt},
};

// The rows at y 393, 403 and 413 appear three times, at x 5, 338 and 433, and so form three
// columns: instruction, batch line and explanation. The columns stay aligned because they share
// their y values, so a row that moves has to move in all three.
constexpr TextLine kPrintingHints[] = {
    {5, 343,
     "Die Auflösung der Programme ist VGA (640*480Pixel).  Ausdrucken einer Bildschirmseite: "
     "Bis Windows 98 mit der 'Druck'-Taste"},
    {5, 353,
     "das Bild in den Zwischenspeicher ablegen. Bei Windows 2000 zuerst 'ALT+RETURN', dann "
     "'ALT+Druck', um die Bildschirmseite"},
    {5, 363,
     "in den Zwischenspeicher zu laden.   Dann mit Grafikprogramm über über Bearbeiten -> "
     "Einfügen aufrufen und bearbeiten."},
    {5, 373,
     "Bei Windows XP ist der Bildschirmausdruck über das Programm pcxgrab.exe möglich, dazu:"},
    {5, 383, "1.  pcxgrab.exe aus dem Internet downloaden."},
    {5, 393, "2. Kleine Batch-Datei (3 Zeilen) mit Text-Editor (z.B. NOTEPAD.exe)"},
    {5, 403, "   erstellen, z.B. hier zeigfixD.bat benennen und speichern, dann"},
    {5, 413, "   mit zeigfixD.bat das Programm starten, dann"},
    {338, 393, "=>  pcxgrab/I", kNoTail, role::kTitle},
    {338, 403, "=>  zeigfixD.exe", kNoTail, role::kTitle},
    {338, 413, "=>  pcxgrab/R", kNoTail, role::kTitle},
    {433, 393, "<=  pcxgrab.exe wird gestartet ", kNoTail, role::kPrompt},
    {433, 403, "<=  Zeigerfix-Programm wird gestartet", kNoTail, role::kPrompt},
    {433, 413, "<=  Ende: pcxgrab.exe wird geschlossen.", kNoTail, role::kPrompt},
    {5, 423,
     "3. die gewünschten Seiten jeweils mit 'ALT' + 'G' abspeichern. Eine kleine Tonfolge "
     "bestätigt den Vorgang."},
    {5, 433,
     "   Die gespeicherten Bildschirmseiten erscheinen mit GRAB_01.PCX - GRAB_02.PCX usw. im "
     "gleichen Verzeichnis."},
    {5, 443, "4. PCX-files mit Grafikprogramm bearbeiten, in *.gif umwandeln o.a."},
    {5, 453,
     "Achtung: pcxgrab.exe + *.bat-Datei + Zeigerfix-Progr. müssen im gleichen Verzeichnis "
     "stehen.",
     kNoTail, role::kPrompt},
};

// Both pages share their frame: the lower panel of the menu holds the page, the status line
// asks for a key, and after the key the panel, the divider above the bottom bar (the notes'
// last line, in font 35, reaches down into it) and the left of the bottom bar are restored.
void ShowPage(Program& p, std::span<const TextLine> lines, int slot, int spacing) {
    // Held as a string of its own because the next call replaces the summary; the last line of the
    // function hands this one back.
    const std::string menuSummary = p.m.Summary();
    Summarize(p, "Hinweise. Eine beliebige Taste führt zurück zum Hauptmenü.");
    Erase(p, kLowerPanel);
    DrawTextLines(p, lines, {slot, spacing, role::kFrame});
    Text(p, 5, 466, p.colours.promptColor, font::kScreen, 0, "-> Weiter mit beliebiger Taste !");
    {
        // The inner block ends the offer's lifetime as soon as a key has arrived, before the panel
        // is erased.
        const PointerOffer offer(p, kAnyKeyRegions);
        // An empty string means that no key came, so the loop asks again.
        while (p.m.ReadKey().empty()) {
        }
    }
    Erase(p, kLowerPanel);
    p.m.DrawLine(0, 463, 639, 463, p.colours.frameColor);
    // Starts one pixel below the divider at 463 and covers the prompt written at x 5, y 466.
    p.m.FillBox(1, 464, 200, 478, p.colours.bottomBarColor);
    p.m.Summarize(menuSummary);
}

}  // namespace

void ShowProgramNotes(Program& p) {
    // These rows are 11 pixels apart, those of the printing hints 10, hence the different slot and
    // spacing.
    ShowPage(p, kProgramNotes, 35, 1);
}

void ShowPrintingHints(Program& p) {
    ShowPage(p, kPrintingHints, 32, 0);
}

}  // namespace ok
