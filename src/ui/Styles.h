#pragma once

class QWidget;

namespace kestrow::styles {

// The recurring looks of the window, drawn by a style of the program's own: a style sheet gave
// the same look, but matching its rules to every widget held up the window's first showing.
enum class Look {
    Card, // a rounded border, transparent fill
    CardFilled, // the same, filled
    Entry,
    LightButton,
    RowLightButton, // a light button of the job row
    DownloadButton,
    PasteButton,
    Choice,
    Label,
    Heading,
    Progress,
    Log,
};

void apply(QWidget *widget, Look look);

} // namespace kestrow::styles
