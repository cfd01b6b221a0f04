#pragma once

#include <QString>

namespace kestrow {

// Puts a cookie file in place for the jobs, from the window's offers after a job found none
// or found it no longer valid. Each returns the reason it did not, empty when it did.
namespace cookie_setup {

// A browser's export copied to target, checked first as a job checks the file it is given;
// target is replaced whole or not at all.
QString install_from(const QString &source, const QString &target);

// A file holding only the cookie-file header, for jobs without cookies. Never over a file
// already there.
QString create_without_cookies(const QString &target);

} // namespace cookie_setup

} // namespace kestrow
