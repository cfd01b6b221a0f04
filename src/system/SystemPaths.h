#pragma once

#include <QString>

namespace kestrow {

// What the program takes from the system it runs on, where the system keeps it. Each system's
// own file, chosen by the build: unix/SystemPaths_unix.cpp (the distributions' certificate
// bundles, /usr/bin/python3), win/SystemPaths_win.cpp (no bundle file: the certificates are in
// the system's store; python3 from PATH).

// The certificate authorities the engine is to trust, as one file; empty when the system keeps
// none in a file, and the engine's own bundle serves.
QString ca_bundle_file();

// The python3 that runs an unpacked engine: the system's own; empty when there is none.
QString system_python();

} // namespace kestrow
