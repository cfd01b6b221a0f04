#pragma once

class QColor;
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

// How far apart two colours stand for the eye, from 1 (the same) to 21 (black on white), and
// what every text of the window keeps from its background at least.
double contrast_ratio(const QColor &a, const QColor &b);
inline constexpr double MIN_CONTRAST = 4.5;

} // namespace kestrow::styles
