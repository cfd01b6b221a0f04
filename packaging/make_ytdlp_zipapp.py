"""Packs the yt_dlp module of the Python that runs this into one runnable file,
the way yt-dlp's own zipimport build does: python3 is all it needs."""
import os
import sys
import zipfile

import yt_dlp

out = sys.argv[1]
package = os.path.dirname(yt_dlp.__file__)
with open(out, "wb") as f:
    f.write(b"#!/usr/bin/env python3\n")
    with zipfile.ZipFile(f, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("__main__.py", "import yt_dlp\nyt_dlp.main()\n")
        for folder, dirs, files in os.walk(package):
            dirs[:] = [d for d in dirs if d != "__pycache__"]
            for name in files:
                if name.endswith(".py"):
                    path = os.path.join(folder, name)
                    z.write(path, os.path.relpath(path, os.path.dirname(package)))
os.chmod(out, 0o755)
