#pragma once

#include <QString>

class QWidget;

namespace kestrow::styles {

// The recurring looks, applied by a "kstyle" property that the sheet selects on.
inline const char *const CARD = "card"; // transparent fill
inline const char *const CARD_FILLED = "card-filled"; // the default fill
inline const char *const ENTRY = "entry";
inline const char *const LIGHT_BUTTON = "light";
inline const char *const CHOICE = "choice";
inline const char *const DOWNLOAD_BUTTON = "download";
inline const char *const PASTE_BUTTON = "paste";
inline const char *const ROW_LIGHT_BUTTON = "row-light"; // a light button of the job row

void apply(QWidget *widget, const char *style);
QString sheet();

} // namespace kestrow::styles
