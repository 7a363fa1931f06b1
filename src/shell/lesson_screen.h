// The extras menu's "Lektion speichern": the circuit and values on the screen as a lesson, its
// text and its link to the page shown, with a QR code of the link for a projector, and the
// lesson kept by the host (a file beside the captures).
#pragma once

#include "program/program.h"

namespace ok {

void ShowSavedLesson(Program& p);

// The extras menu's "Arbeitsblatt speichern": a worksheet of the curve the menu came from (the
// question and its solution), kept by the host; the screen says where, or that there is no curve.
void ShowSavedWorksheet(Program& p);

// The link to the page that runs the lesson: the page's name and the lesson's query.
inline constexpr const char* kLessonPage = "index.html?";

}  // namespace ok
