"""Makes a fake engine release from the real yt_dlp module: a zipapp named yt-dlp whose
version is TAG and which, when run at all, appends a line to MARKER; its SHA2-256SUMS;
and the sums' detached signature by the key in GNUPGHOME (when given).
  fake_release.py MODULE_DIR OUT_DIR TAG MARKER KIND [GNUPGHOME]
KIND: good; starts-not (--version works, any job fails at once with no output);
version-not (fails even --version).
"""
import hashlib
import io
import os
import subprocess
import sys
import zipfile

module, out, tag, marker, kind = sys.argv[1:6]
gnupghome = sys.argv[6] if len(sys.argv) > 6 else None

MARK = "open(%r, 'a').write('ran\\n')\n" % marker
MAIN = {
    "good": None,
    "starts-not": "import sys\nif sys.argv[1:] == ['--version']:\n    print(%r)\n    sys.exit(0)\nsys.exit(3)\n" % tag,
    "version-not": "import sys\nsys.exit(4)\n",
}[kind]

os.makedirs(out, exist_ok=True)
buffer = io.BytesIO()
with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED, compresslevel=1) as archive:
    for folder, dirs, files in os.walk(os.path.join(module, "yt_dlp")):
        dirs[:] = [d for d in dirs if d != "__pycache__"]
        for name in files:
            if name.endswith(".pyc"):
                continue
            path = os.path.join(folder, name)
            member = os.path.relpath(path, module)
            with open(path, "rb") as f:
                data = f.read()
            if member == os.path.join("yt_dlp", "version.py"):
                text = data.decode()
                lines = [("__version__ = %r" % tag) if l.startswith("__version__") else l for l in text.split("\n")]
                data = "\n".join(lines).encode()
            elif member == os.path.join("yt_dlp", "__main__.py"):
                data = (MARK + (MAIN if MAIN else data.decode())).encode()
            archive.writestr(member, data)
    archive.writestr("__main__.py", MARK + "import runpy\nrunpy.run_module('yt_dlp', run_name='__main__')\n")
zipapp = b"#!/usr/bin/env python3\n" + buffer.getvalue()
with open(os.path.join(out, "yt-dlp"), "wb") as f:
    f.write(zipapp)
with open(os.path.join(out, "SHA2-256SUMS"), "w") as f:
    f.write("%s  yt-dlp\n" % hashlib.sha256(zipapp).hexdigest())
    f.write("%s  yt-dlp.exe\n" % hashlib.sha256(b"another file").hexdigest())
with open(os.path.join(out, "_update_spec"), "w") as f:
    f.write("# This file is used for regulating self-update\nlock 2022.08.18.36 .+ Python 3\\.6\n")
if gnupghome:
    subprocess.run(["gpg", "--homedir", gnupghome, "--batch", "--yes", "--detach-sign", "-o",
                    os.path.join(out, "SHA2-256SUMS.sig"), os.path.join(out, "SHA2-256SUMS")],
                   check=True, stderr=subprocess.DEVNULL)
