"""Turns the pinned npm packages of fonts, icons, flags and the map into sources, once for all checkouts.

usage: main.py CACHE RCC

Prints the folder that holds ui_assets.cpp, icon_names.h and licences/.
"""

import fcntl
import hashlib
import shutil
import subprocess
import sys
import tarfile
import tempfile
from pathlib import Path

import fonts
import world_map

HERE = Path(__file__).parent
FLAG_PIXELS = "96"
BRAND_PIXELS = "40"
# The hosting organisations that get a badge, and their files where those are named differently.
BRANDS = {
    **{name: name for name in "cloudflare hetzner ovh amazon oracle fastly digitalocean google".split()},
    "azure": "microsoftazure", "alibaba": "alibabacloud", "starlink": "spacex",
}


def fetch(name, version, digest, cache, into):
    archive = cache / f"{name}-{version}.tgz"
    if not archive.exists():
        subprocess.run(["npm", "pack", "--silent", f"{name}@{version}"], cwd=cache, check=True, stdout=subprocess.PIPE)
    if hashlib.sha256(archive.read_bytes()).hexdigest() != digest:
        archive.unlink()
        sys.exit(f"{archive.name} is not the pinned archive")
    with tarfile.open(archive) as tar:
        tar.extractall(into / name)
    return into / name / "package"


def render_flags(package, out):
    for flag in [*package.glob("flags/??.svg"), HERE / "ir-shir.svg"]:
        subprocess.run(["rsvg-convert", "-w", FLAG_PIXELS, "-o", out / f"{flag.stem}.png", flag], check=True)


def render_brands(package, out):
    for keyword, name in BRANDS.items():
        white = (package / "icons" / f"{name}.svg").read_bytes().replace(b"<svg ", b'<svg fill="#fff" ', 1)
        subprocess.run(["rsvg-convert", "-w", BRAND_PIXELS, "-o", out / f"{keyword}.png"], input=white, check=True)


def compile_resources(rcc, folder, source):
    files = sorted(path.relative_to(folder) for path in folder.glob("*/*"))
    listing = "".join(f"<file>{file}</file>" for file in files)
    (folder / "ui.qrc").write_text(f'<RCC><qresource prefix="/ui">{listing}</qresource></RCC>')
    # Stored as they are, so that fonts are read in place and not unpacked into memory.
    subprocess.run([rcc, "--name", "ui_assets", "--no-compress", "-o", source, "ui.qrc"], cwd=folder, check=True)


def build(cache, rcc, work):
    pins = [line.split() for line in (HERE / "packages.txt").read_text().splitlines() if line[0] != "#"]
    packages = {pin[0]: fetch(*pin, cache, work) for pin in pins}
    resources, out = work / "resources", work / "out"
    for folder in (out / "licences", *(resources / name for name in ("fonts", "icons", "flags", "brands", "map"))):
        folder.mkdir(parents=True)

    fonts.write_text_fonts(packages["inter-ui"], packages["vazirmatn"], resources / "fonts")
    fonts.write_icons(packages["material-icons"], resources / "icons", out / "icon_names.h")
    render_flags(packages["circle-flags"], resources / "flags")
    render_brands(packages["simple-icons"], resources / "brands")
    world_map.write(packages["world-atlas"], resources / "map")
    compile_resources(rcc, resources, out / "ui_assets.cpp")
    for name, package in packages.items():
        shutil.copy(next(package.glob("[LO][IF][CL]*")), out / "licences" / f"{name}.txt")
    return out


def main(cache, rcc):
    recipe = b"".join(path.read_bytes() for path in sorted(HERE.glob("*.*")))
    result = cache / hashlib.sha256(recipe).hexdigest()[:16]
    cache.mkdir(parents=True, exist_ok=True)
    with open(cache / "lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if not result.exists():
            with tempfile.TemporaryDirectory(dir=cache) as work:
                build(cache, rcc, Path(work)).rename(result)
    print(result, end="")


main(Path(sys.argv[1]).resolve(), sys.argv[2])
