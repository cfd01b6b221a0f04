#pragma once

#include <QSize>
#include <QString>

namespace kestrow {

// The compiled-in parameter table.
class Params
{
public:
    static QString get(const QString &key); // empty for an unknown key
    static QString window_title();
    static QSize size(const QString &key); // "WxH" split at "x"
};

} // namespace kestrow
