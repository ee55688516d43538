"""Projects the countries of a TopoJSON atlas onto a flat map, and writes it as JSON.

The result is {"width", "height", "countries": [{"cc", "centre": [x, y], "rings": [[x, y, x, y, ...]]}]}.
"""

import itertools
import json
import math
from pathlib import Path

ISO_CODES = Path("/usr/share/iso-codes/json/iso_3166-1.json")
WIDTH = 4000
WEST, NORTH, SOUTH = -168.5, 80, -56  # Cut at the Bering Strait, and without the poles.


def miller(latitude):
    return 1.25 * math.log(math.tan(math.pi / 4 + 0.4 * math.radians(latitude)))


def project(longitude, latitude):
    scale = WIDTH / (2 * math.pi)
    return round(math.radians(longitude - WEST) * scale), round((miller(NORTH) - miller(latitude)) * scale)


def in_one_piece(ring):
    """Keeps a ring together across the date line, and moves it onto the map."""
    points = [ring[0]]
    for longitude, latitude in ring[1:]:
        points.append((longitude - 360 * round((longitude - points[-1][0]) / 360), latitude))
    shift = 360 * math.floor((sum(x for x, _ in points) / len(points) - WEST) / 360)
    return [project(longitude - shift, latitude) for longitude, latitude in points]


def outlines(path):
    """Yields each country's number and the outer rings of its parts."""
    atlas = json.loads(path.read_text())
    (scale_x, scale_y), (left, bottom) = atlas["transform"]["scale"], atlas["transform"]["translate"]
    arcs = [
        [(x * scale_x + left, y * scale_y + bottom)
         for x, y in itertools.accumulate(arc, lambda a, b: (a[0] + b[0], a[1] + b[1]))]
        for arc in atlas["arcs"]
    ]
    for country in atlas["objects"]["countries"]["geometries"]:
        parts = [country["arcs"]] if country["type"] == "Polygon" else country["arcs"]
        rings = [[p for i in part[0] for p in (arcs[i] if i >= 0 else arcs[~i][::-1])] for part in parts]
        rings = [in_one_piece(ring) for ring in rings if max(y for _, y in ring) > SOUTH]
        if rings:
            yield country.get("id"), rings


def area_and_centre(ring):
    edges = [(a, b, a[0] * b[1] - b[0] * a[1]) for a, b in zip(ring, ring[1:] + ring[:1])]
    area = sum(cross for _, _, cross in edges)
    if area == 0:
        return 0, list(ring[0])
    return abs(area), [round(sum((a[k] + b[k]) * cross for a, b, cross in edges) / (3 * area)) for k in (0, 1)]


def write(package, out):
    codes = {entry["numeric"]: entry["alpha_2"].lower() for entry in json.loads(ISO_CODES.read_text())["3166-1"]}
    # The coarse atlas is drawn. The finer one also knows the small countries, which only get a centre.
    shapes = list(outlines(package / "countries-110m.json"))
    drawn = {number for number, _ in shapes}
    small = [(number, rings) for number, rings in outlines(package / "countries-50m.json") if number not in drawn]
    countries = [
        {
            "cc": codes.get(number, ""),
            "centre": max(map(area_and_centre, rings))[1],
            "rings": [list(itertools.chain(*ring)) for ring in rings] if number in drawn else [],
        }
        for number, rings in shapes + small
    ]
    world = {"width": WIDTH, "height": project(0, SOUTH)[1], "countries": countries}
    (out / "world.json").write_text(json.dumps(world, separators=(",", ":")))
