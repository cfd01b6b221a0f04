#include "ui/Styles.h"

#include <QWidget>

namespace kestrow::styles {

void apply(QWidget *widget, const char *style)
{
    widget->setProperty("kstyle", QString::fromLatin1(style));
}

QString sheet()
{
    return QStringLiteral(R"(
QFrame[kstyle="card"] { border: 1px solid #C7C7C7; border-radius: 8px; background: transparent; }
QFrame[kstyle="card-filled"] { border: 1px solid #C7C7C7; border-radius: 8px; background: #EDEDED; }
QLabel { border: none; background: transparent; font-size: 12px; }
QLabel[heading="true"] { font-weight: bold; }
QLineEdit[kstyle="entry"] { border: 1px solid #C7C7C7; border-radius: 8px;
    padding: 0 6px; font-size: 13px; background: white; }
QPushButton[kstyle="light"] {
    border: 1px solid #C7C7C7; border-radius: 8px; background: white; color: #222222;
    font-size: 13px; font-weight: bold; }
QPushButton[kstyle="light"]:hover { background: #E5E5E5; }
QPushButton[kstyle="row-light"] {
    border: 1px solid #C7C7C7; border-radius: 10px; background: white; color: #222222;
    font-size: 12px; font-weight: bold; }
QPushButton[kstyle="row-light"]:hover { background: #E5E5E5; }
QComboBox[kstyle="choice"] { border: 1px solid #C7C7C7; border-radius: 8px;
    padding: 0 6px; font-size: 12px; background: white; }
QComboBox[kstyle="choice"] QLineEdit { border: none; background: transparent; font-size: 12px; }
QComboBox[kstyle="choice"]::drop-down { border: none; width: 24px; }
QComboBox[kstyle="choice"]::down-arrow { image: url(:/kestrow/arrow-down.png); width: 10px; height: 6px; }
QComboBox[kstyle="choice"] QAbstractItemView { font-size: 12px; }
QPushButton[kstyle="download"], QPushButton[kstyle="paste"] { border: none; border-radius: 10px; color: white;
    font-size: 12px; font-weight: bold; }
QPushButton[kstyle="download"] { background: #007AFF; }
QPushButton[kstyle="download"]:hover { background: #0066D6; }
QPushButton[kstyle="paste"] { background: #1D9136; }
QPushButton[kstyle="paste"]:hover { background: #137729; }
QPushButton[kstyle="download"]:disabled, QPushButton[kstyle="paste"]:disabled,
QPushButton[kstyle="light"]:disabled, QPushButton[kstyle="row-light"]:disabled { color: #9A9A9A; }
QProgressBar { border: none; border-radius: 6px;
    background: #D9D9D9; text-align: center; }
QProgressBar::chunk { border-radius: 6px; background: #007AFF; }
QPlainTextEdit { border: none; background: white; }
)");
}

} // namespace kestrow::styles
