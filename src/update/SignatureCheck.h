#pragma once

#include <QByteArray>
#include <QString>

#include <stop_token>

namespace kestrow {

// The binary form of an armored OpenPGP key (what gpgv reads as a keyring); a key given in
// binary form comes back as it is. Empty when the armor is broken.
QByteArray dearmored_key(const QByteArray &key);

// Checks a detached signature with gpgv against one key, in a keyring file of its own.
// The signature counts only when gpgv exits 0 and names the key's exact fingerprint in a
// VALIDSIG line: any other key, even one it also trusts, is refused. Returns the reason it
// was refused, empty when it holds.
QString check_signature(const QString &data_path, const QString &signature_path, const QByteArray &key,
                        const QString &fingerprint, const QString &work_folder, std::stop_token stop_token = {});

} // namespace kestrow
