"""Makes a fake engine release for Windows: yt-dlp_win.zip, the folder build, holding the
compiled stand-in as yt-dlp.exe with the DLLs it needs, told to name itself TAG, to touch
MARKER (a Windows path) when a job runs it and to describe any link as "Fake"; its
SHA2-256SUMS, for the caller to sign; and the release's lock rules.
  fake_windows_release.py OUT_DIR TAG STAND_IN_EXE DLL_DIR MARKER
"""
import hashlib
import json
import os
import sys
import zipfile

out, tag, stand_in, dll_dir, marker = sys.argv[1:6]
steps = {"mode": "engine", "version": tag,
         "steps": [{"touch": marker}, {"if_arg": "--dump-single-json", "out": '{"title": "Fake"}\n'}]}
os.makedirs(out, exist_ok=True)
archive = os.path.join(out, "yt-dlp_win.zip")
with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED) as z:
    z.write(stand_in, "yt-dlp.exe")
    z.writestr("yt-dlp.exe.stand-in.json", json.dumps(steps))
    for dll in ("Qt6Core.dll", "libgcc_s_seh-1.dll", "libstdc++-6.dll", "libwinpthread-1.dll"):
        z.write(os.path.join(dll_dir, dll), dll)
    z.writestr("_internal/base_library.zip", b"")
with open(archive, "rb") as f:
    digest = hashlib.sha256(f.read()).hexdigest()
with open(os.path.join(out, "SHA2-256SUMS"), "w") as f:
    f.write("%s  yt-dlp_win.zip\n" % digest)
with open(os.path.join(out, "_update_spec"), "w") as f:
    f.write("# This file is used for regulating self-update\nlock 2022.08.18.36 .+ Python 3\\.6\n")
