"""Packs the yt_dlp module of the Python that runs this into one runnable file,
the way yt-dlp's own zipimport build does: python3 is all it needs. Compiled
modules go in beside their sources, so the same Python starts it without
compiling the whole package at every run (another Python falls back to the sources)."""
import os
import py_compile
import sys
import tempfile
import zipfile

import yt_dlp

out = sys.argv[1]
package = os.path.dirname(yt_dlp.__file__)
top = os.path.dirname(package)
with tempfile.TemporaryDirectory() as scratch, open(out, "wb") as f:
    f.write(b"#!/usr/bin/env python3\n")
    with zipfile.ZipFile(f, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("__main__.py", "import yt_dlp\nyt_dlp.main()\n")
        for folder, dirs, files in os.walk(package):
            dirs[:] = [d for d in dirs if d != "__pycache__"]
            for name in files:
                if not name.endswith(".py"):
                    continue
                path = os.path.join(folder, name)
                inner = os.path.relpath(path, top)
                z.write(path, inner)
                compiled = os.path.join(scratch, "module.pyc")
                py_compile.compile(path, cfile=compiled, dfile=inner, doraise=True)
                z.write(compiled, inner + "c")
os.chmod(out, 0o755)
