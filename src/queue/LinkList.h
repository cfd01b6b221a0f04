#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace kestrow {

// A word of the text at its line (from 1).
struct LinkLine
{
    int line = 0;
    QString text;
    bool operator==(const LinkLine &) const = default;
};

// What a text of several links holds.
struct LinkList
{
    QStringList links; // canonical, each once, in the order given
    QList<LinkLine> not_links; // words that are no link, as written
    QList<LinkLine> repeated; // links given before on an earlier line or word, canonical
};

// The links in text: one a line or several separated by blanks; blank lines and lines that
// begin with "#", ";" or "]" are comments, as in the engine's own batch files. Each link is
// made canonical, so links that differ only in tracking parameters count once.
LinkList parse_links(QStringView text);

// The form links are queued and compared in: the site's canonical link, without the
// parameters that only track who shared it. Anything else as the normalizer leaves it.
QString canonical_link(const QString &link);

} // namespace kestrow
