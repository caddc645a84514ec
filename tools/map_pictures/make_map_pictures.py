#!/usr/bin/python3
"""Renders the four world-map pictures of the tracker's main window, and checks them.

    /usr/bin/python3 tools/map_pictures/make_map_pictures.py          # writes map1.jpg..map4.jpg and @2x
    /usr/bin/python3 tools/map_pictures/make_map_pictures.py --check  # checks the written pictures

Needs Debian's python3 with python3-pil and python3-numpy. Rendering (not checking) also needs the
world data of Debian's marble-qt-data:
    apt-get -o DPkg::Lock::Timeout=120 install -y --no-install-recommends \
        python3-pil python3-numpy marble-qt-data

Land outlines: Micro World Data Bank II (public domain); heights: NASA JPL SRTM30 (public domain);
taken from Debian's marble-qt-data.

The pictures are 660 x 458 pixels, x to the right and y downwards from the top-left corner:
    y = 229 - 2.6 * latitude                     (all four pictures)
    x = 330 + 1.83 * longitude                   (map1, map3: centred on Greenwich)
    x = 1.2 + 1.83 * longitude                   (map2, map4: centred on 180 degrees)
with longitude east and positive; the picture repeats every 360 degrees = 658.8 px, so a longitude
may be taken with any multiple of 360 added (map1: 0..179 and -180..-1; map2: 0..359). x and y are
continuous, and pixel column i is centred on x = i, so a place lies in column round(x), row
round(y): the pixel on which the tracker draws a marker for it (see ORIGIN_OFFSET).

map1, map2 (plain): flat green land, dark blue sea, a dotted graticule every 30 degrees.
map3, map4 (relief): land coloured by height from green to brown on the same sea, no graticule.

Each picture also comes at twice the resolution (map1@2x.jpg .. map4@2x.jpg, 1320 x 916) for
screens with more than one device pixel to a pixel and for a map drawn larger than its own size:
the same formulas, each pixel split in 2 x 2.
"""

import argparse
import math
import os
import sys

import numpy as np
from PIL import Image

WIDTH, HEIGHT = 660, 458
X_PER_DEGREE = 1.83          # px per degree of longitude
Y_PER_DEGREE = 2.6           # px per degree of latitude
EQUATOR_Y = 229.0
PERIOD_X = 360 * X_PER_DEGREE  # 658.8 px: the last columns repeat the first longitudes
# Where the formulas' x = 0, y = 0 lies: 0.0 is the picture's top-left corner, so a place lies in
# pixel floor(x), floor(y); 0.5 would be the centre of the top-left pixel, a place then lying in
# pixel round(x), round(y).
ORIGIN_OFFSET = 0.5
SUPERSAMPLE = 4              # the land mask is drawn at 4x and averaged down
JPEG_QUALITY = 90
RESOLUTIONS = {1: "", 2: "@2x"}  # pixels per picture pixel -> file name suffix

SEA = np.array([18, 38, 92], dtype=float)
PLAIN_LAND = np.array([64, 136, 60], dtype=float)
GRATICULE_TINT = np.array([190, 205, 240], dtype=float)  # graticule dots: 40 % towards this
GRATICULE_MIX = 0.4
GRATICULE_STEP = 30          # degrees between graticule lines
GRATICULE_DOT = 3            # one pixel on, two off
# Relief ramp over the grey value of the height tiles (sea level near 92; the scale is not linear:
# about 110 lowland, 165 Sahara, 190 high plains, 220 Altiplano, 230 Tibet).
RELIEF_RAMP = [  # (grey, colour)
    (95, (50, 128, 50)),
    (130, (104, 150, 62)),
    (165, (164, 152, 84)),
    (195, (156, 112, 64)),
    (230, (112, 74, 46)),
]

MAPS = {  # file name -> (x of longitude 0, relief?)
    "map1.jpg": (330.0, False),
    "map2.jpg": (1.2, False),
    "map3.jpg": (330.0, True),
    "map4.jpg": (1.2, True),
}

DEFAULT_DATA = "/usr/share/marble/data"
HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.normpath(os.path.join(HERE, "..", "..", "widgets", "resources", "maps"))


def project(lat, lon, x0):
    """Picture coordinates of a place: continuous, pixel column i covering x from i to i + 1.

    Longitude east; any multiple of 360 may be added."""
    return (ORIGIN_OFFSET + x0 + X_PER_DEGREE * lon,
            ORIGIN_OFFSET + EQUATOR_Y - Y_PER_DEGREE * lat)


# ---------------------------------------------------------------------------------------------
# Land outlines

def read_outlines(path):
    """Outlines of a Micro World Data Bank II file as (lat, lon) arrays in degrees.

    The file is little-endian int16 triples (header, latitude, longitude in arc-minutes); a header
    of 1000 or more starts a new outline."""
    rec = np.fromfile(path, dtype="<i2").reshape(-1, 3)
    starts = list(np.flatnonzero(rec[:, 0] >= 1000)) + [len(rec)]
    return [(rec[s:e, 1] / 60.0, rec[s:e, 2] / 60.0) for s, e in zip(starts[:-1], starts[1:])]


def polygon_in_degrees(lat, lon):
    """The outline with longitudes made continuous (no 360-degree jumps at the date line).

    An outline that goes once round the globe (Antarctica) is closed through the nearer pole."""
    steps = np.diff(lon)
    lon = lon + np.concatenate([[0.0], np.cumsum(-360.0 * np.round(steps / 360.0))])
    if abs(lon[-1] - lon[0]) > 180.0:
        pole = -90.0 if lat.mean() < 0 else 90.0
        lat = np.concatenate([lat, [pole, pole]])
        lon = np.concatenate([lon, [lon[-1], lon[0]]])
    return lat, lon


def polygon_copies(lat, lon, x0, scale):
    """The polygon in supersampled pixels, once for each 360-degree shift that reaches the picture."""
    x, y = project(lat, lon, x0)
    first = math.floor(-x.max() / PERIOD_X)
    last = math.ceil((WIDTH - x.min()) / PERIOD_X)
    return [((x + k * PERIOD_X) * scale, y * scale) for k in range(first, last + 1)]


def fill_polygons(polygons, width, height):
    """Boolean image of the union of polygons (even-odd rule inside each polygon).

    A sample (column c, row r) lies at (c + 0.5, r + 0.5); a row takes the edges whose span
    [y_low, y_high) holds its centre, so shared vertices are counted once."""
    rows_all, xs_all, ids_all = [], [], []
    for pid, (x, y) in enumerate(polygons):
        xa, ya, xb, yb = x, y, np.roll(x, -1), np.roll(y, -1)
        first = np.ceil(np.minimum(ya, yb) - 0.5).astype(int)       # first row of each edge
        stop = np.ceil(np.maximum(ya, yb) - 0.5).astype(int)        # one past its last row
        count = np.maximum(stop - first, 0)
        edge = np.repeat(np.arange(len(x)), count)
        row = np.repeat(first, count) + (np.arange(count.sum()) - np.repeat(np.cumsum(count) - count, count))
        t = (row + 0.5 - ya[edge]) / (yb[edge] - ya[edge])
        rows_all.append(row)
        xs_all.append(xa[edge] + t * (xb[edge] - xa[edge]))
        ids_all.append(np.full(len(row), pid))
    row, xs, pid = (np.concatenate(a) for a in (rows_all, xs_all, ids_all))
    order = np.lexsort((xs, row, pid))
    row, xs = row[order], xs[order]
    start_row, start_x, end_x = row[0::2], xs[0::2], xs[1::2]     # crossings pair up within a row
    assert np.array_equal(start_row, row[1::2]), "an outline is not closed"
    keep = (start_row >= 0) & (start_row < height)
    start_row, start_x, end_x = start_row[keep], start_x[keep], end_x[keep]
    begin = np.clip(np.ceil(start_x - 0.5), 0, width).astype(int)
    end = np.clip(np.ceil(end_x - 0.5), 0, width).astype(int)
    spans = np.zeros((height, width + 1), dtype=np.int32)
    np.add.at(spans, (start_row, begin), 1)
    np.add.at(spans, (start_row, end), -1)
    return np.cumsum(spans, axis=1)[:, :width] > 0


def file_name(name, resolution):
    stem, ext = os.path.splitext(name)
    return stem + RESOLUTIONS[resolution] + ext


def land_mask(data_dir, x0, resolution):
    """Supersampled land mask: coasts and islands, minus lakes, plus islands in lakes."""
    scale = SUPERSAMPLE * resolution
    width, height = WIDTH * scale, HEIGHT * scale

    def layer(*names):
        polygons = []
        for name in names:
            for lat, lon in read_outlines(os.path.join(data_dir, "mwdbii", name)):
                polygons += polygon_copies(*polygon_in_degrees(lat, lon), x0, scale)
        return fill_polygons(polygons, width, height)

    land = layer("PCOAST.PNT", "PISLAND.PNT")
    land &= ~layer("PLAKE.PNT")
    land |= layer("PLAKEISLAND.PNT")
    return land


# ---------------------------------------------------------------------------------------------
# Heights

def read_heights(data_dir):
    """Grey SRTM30 heights, level 1: 4 x 2 tiles of 675 px, plate carree from 180 W / 90 N."""
    tiles = os.path.join(data_dir, "maps", "earth", "srtm", "1")
    rows = []
    for r in range(2):
        row = [np.asarray(Image.open(os.path.join(tiles, "%06d" % r, "%06d_%06d.jpg" % (r, c))).convert("L"))
               for c in range(4)]
        rows.append(np.hstack(row))
    return np.vstack(rows).astype(float)


def sample_heights(grid, x0, resolution):
    """Heights (grey values) at the supersampled pixel centres, bilinear; longitude wraps."""
    scale = SUPERSAMPLE * resolution
    gh, gw = grid.shape
    lon = ((np.arange(WIDTH * scale) + 0.5) / scale - ORIGIN_OFFSET - x0) / X_PER_DEGREE
    lat = (EQUATOR_Y + ORIGIN_OFFSET - (np.arange(HEIGHT * scale) + 0.5) / scale) / Y_PER_DEGREE
    u = (lon + 180.0) / 360.0 * gw - 0.5
    v = np.clip((90.0 - lat) / 180.0 * gh - 0.5, 0, gh - 1)
    u0, v0 = np.floor(u).astype(int), np.floor(v).astype(int)
    fu, fv = u - u0, v - v0
    v1 = np.minimum(v0 + 1, gh - 1)
    by_row = grid[v0] * (1 - fv)[:, None] + grid[v1] * fv[:, None]
    return by_row[:, u0 % gw] * (1 - fu) + by_row[:, (u0 + 1) % gw] * fu


def relief_colours(heights):
    greys = [g for g, _ in RELIEF_RAMP]
    return np.stack([np.interp(heights, greys, [c[i] for _, c in RELIEF_RAMP]) for i in range(3)], axis=-1)


# ---------------------------------------------------------------------------------------------
# Pictures

def average_down(a, resolution):
    s = SUPERSAMPLE
    return a.reshape(HEIGHT * resolution, s, WIDTH * resolution, s, *a.shape[2:]).mean(axis=(1, 3))


def draw_graticule(rgb, x0, resolution):
    """Dotted lines every GRATICULE_STEP degrees of latitude and longitude.

    A dot lightens what lies under it, so land stays green and sea stays blue. At a higher
    resolution each dot covers the pixels of its picture pixel."""
    dots = np.zeros((HEIGHT, WIDTH), dtype=bool)
    for lat in range(-90 + GRATICULE_STEP, 90, GRATICULE_STEP):
        dots[math.floor(project(lat, 0, x0)[1]), ::GRATICULE_DOT] = True
    for lon in range(-360, 360, GRATICULE_STEP):
        col = math.floor(project(0, lon, x0)[0])
        if 0 <= col < WIDTH:
            dots[::GRATICULE_DOT, col] = True
    dots = np.kron(dots, np.ones((resolution, resolution), dtype=bool))
    rgb[dots] += GRATICULE_MIX * (GRATICULE_TINT - rgb[dots])


def render(data_dir, out_dir):
    os.makedirs(out_dir, exist_ok=True)
    grid = read_heights(data_dir)
    for resolution in RESOLUTIONS:
        masks = {}
        for name, (x0, relief) in MAPS.items():
            if x0 not in masks:
                masks[x0] = land_mask(data_dir, x0, resolution)
            render_one(grid, masks[x0], x0, relief, resolution, os.path.join(out_dir, file_name(name, resolution)))


def render_one(grid, land, x0, relief, resolution, path):
    fraction = average_down(land.astype(float), resolution)[..., None]
    if relief:
        colours = relief_colours(sample_heights(grid, x0, resolution)) * land[..., None]
        land_rgb = average_down(colours, resolution) / np.maximum(fraction, 1e-9)
    else:
        land_rgb = PLAIN_LAND
    rgb = fraction * land_rgb + (1 - fraction) * SEA
    if not relief:
        draw_graticule(rgb, x0, resolution)
    # 4:4:4 keeps thin coasts; at twice the resolution 4:2:0 keeps the colour at the picture
    # pixel's size, for two thirds of the bytes.
    Image.fromarray(np.round(rgb).astype(np.uint8), "RGB").save(
        path, "JPEG", quality=JPEG_QUALITY, subsampling=0 if resolution == 1 else 2, optimize=True)
    print("%s  %d bytes" % (path, os.path.getsize(path)))


# ---------------------------------------------------------------------------------------------
# Check

LAND, SEA_CLASS = "land", "sea"
CHECK_POINTS = [  # (place, latitude, longitude, class)
    ("London", 51.507, -0.128, LAND),
    ("Cairo", 30.044, 31.236, LAND),
    ("Alice Springs", -23.698, 133.881, LAND),
    ("Manaus", -3.119, -60.022, LAND),
    ("Sydney's hinterland, Blue Mountains", -33.7, 150.3, LAND),   # the city itself is a coast pixel
    ("mid-Atlantic", 25.0, -40.0, SEA_CLASS),
    ("mid-Pacific", 0.0, -150.0, SEA_CLASS),
    ("North Sea", 56.0, 3.0, SEA_CLASS),
    ("Tasman Sea", -40.0, 160.0, SEA_CLASS),
    # Coasts on either side of known features, a degree or more from the shore.
    ("Andalusia, north of Gibraltar", 37.3, -5.0, LAND),
    ("Morocco, south of Gibraltar", 34.5, -5.5, LAND),
    ("Gulf of Cadiz", 36.3, -7.5, SEA_CLASS),
    ("Alboran Sea", 36.0, -3.5, SEA_CLASS),
    ("Western Cape, east of the Cape of Good Hope", -33.6, 20.0, LAND),
    ("sea south of the Cape of Good Hope", -35.8, 18.5, SEA_CLASS),
    ("Tierra del Fuego", -54.0, -68.5, LAND),
    ("Drake Passage, south of Cape Horn", -57.5, -67.3, SEA_CLASS),
    ("Honshu, Nagano", 36.3, 138.2, LAND),
    ("Hokkaido", 43.5, 142.8, LAND),
    ("Sea of Japan", 39.0, 135.0, SEA_CLASS),
    ("Pacific east of Honshu", 35.0, 142.5, SEA_CLASS),
    ("North Island, Taupo", -38.7, 176.0, LAND),
    ("South Island, Canterbury", -43.7, 171.0, LAND),
    ("Tasman Sea west of Westport", -41.5, 168.5, SEA_CLASS),
    ("Pacific east of Hawke's Bay", -40.0, 178.8, SEA_CLASS),
    ("Chukotka, by the date line", 66.5, 178.0, LAND),
    ("Seward Peninsula", 65.3, -164.0, LAND),
    ("Antarctica near the pole", -86.0, 90.0, LAND),
    ("Arctic Ocean near the pole", 87.5, 0.0, SEA_CLASS),
]
MARGIN = 20  # sea: blue exceeds red and green by this much; land: red or green exceeds blue by it


def classify(rgb):
    """Sea is blue, land is green or brown; graticule dots keep that, coast pixels may be neither."""
    r, g, b = (int(v) for v in rgb)
    if b - max(r, g) >= MARGIN:
        return SEA_CLASS
    if max(r, g) - b >= MARGIN:
        return LAND
    return "unclear"


def check(out_dir):
    failures = 0
    for (base, (x0, _)), resolution in ((m, r) for r in RESOLUTIONS for m in MAPS.items()):
        name = file_name(base, resolution)
        width, height = WIDTH * resolution, HEIGHT * resolution
        checked = 0
        picture = np.asarray(Image.open(os.path.join(out_dir, name)).convert("RGB"))
        if picture.shape != (height, width, 3):
            print("%s: size %dx%d, expected %dx%d" % (name, picture.shape[1], picture.shape[0], width, height))
            failures += 1
            continue
        for place, lat, lon, expected in CHECK_POINTS:
            x, y = project(lat, lon, x0)
            row = math.floor(y * resolution)
            # Every column that shows the place: near the edges the picture repeats a longitude.
            cols = [math.floor((x + k * PERIOD_X) * resolution) for k in (-2, -1, 0, 1, 2)]
            cols = [c for c in cols if 0 <= c < width]
            for col in cols:
                got = classify(picture[row, col])
                checked += 1
                if got != expected:
                    failures += 1
                    print("%s: %s (%.3f, %.3f) at column %d, row %d is %s %s, expected %s"
                          % (name, place, lat, lon, col, row, got, tuple(picture[row, col]), expected))
        print("%s: %d pixels checked" % (name, checked))
    print("FAILED: %d" % failures if failures else "all points on land and sea as expected")
    return failures == 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true", help="check the written pictures, do not render")
    parser.add_argument("--data", default=DEFAULT_DATA, help="marble data folder (default %(default)s)")
    parser.add_argument("--out", default=DEFAULT_OUT, help="picture folder (default widgets/resources/maps)")
    args = parser.parse_args()
    if args.check:
        return 0 if check(args.out) else 1
    if not os.path.isdir(os.path.join(args.data, "mwdbii")):
        sys.exit("no world data in %s: install marble-qt-data" % args.data)
    render(args.data, args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
