#!/usr/bin/env python3
"""Reads a gear's DXF file with ezdxf (a reader that is not the system's own) and reports what it
finds, one "key value" pair a line, for a test to compare with the design:

    python3 dxf_gear_check.py FILE.dxf LAYER RADIUS [internal]

  units       the drawing's $INSUNITS (4: millimetres)
  layers      the layer names, comma-separated
  outlines    the number of LWPOLYLINEs on LAYER
  closed      1 when each of them is closed
  vertices    the number of vertices of the first one
  crossings   how often the first outline crosses the circle of RADIUS about the origin
  teeth       the number of teeth on that circle (material arcs between crossings)
  s_min/s_max the smallest and largest arc length of a tooth on that circle (mm); a tooth is
              material: inside the outline for an external gear, outside it for an internal one
  circles     the number of CIRCLEs in the file
  errors      the number of errors ezdxf's audit finds in the file

Only ezdxf and the standard library are used; the geometry is plain: a crossing is where a
segment's end points lie on either side of the circle, found by solving the segment's quadratic.
"""
import math
import sys

import ezdxf


def crossings(points, r):
    """Polar angles where the closed polygon crosses the circle of radius r about the origin."""
    out = []
    n = len(points)
    for i in range(n):
        (x0, y0), (x1, y1) = points[i], points[(i + 1) % n]
        dx, dy = x1 - x0, y1 - y0
        a = dx * dx + dy * dy
        if a == 0:
            continue
        b = 2 * (x0 * dx + y0 * dy)
        c = x0 * x0 + y0 * y0 - r * r
        disc = b * b - 4 * a * c
        if disc < 0:
            continue
        sq = math.sqrt(disc)
        for t in ((-b - sq) / (2 * a), (-b + sq) / (2 * a)):
            if 0 <= t < 1:
                out.append(math.atan2(y0 + t * dy, x0 + t * dx) % (2 * math.pi))
    return sorted(out)


def inside(points, x, y):
    """Even-odd rule: whether (x, y) lies inside the closed polygon."""
    result = False
    n = len(points)
    for i in range(n):
        (x0, y0), (x1, y1) = points[i], points[(i + 1) % n]
        if (y0 > y) != (y1 > y):
            xc = x0 + (y - y0) * (x1 - x0) / (y1 - y0)
            if xc > x:
                result = not result
    return result


def main():
    path, layer, radius = sys.argv[1], sys.argv[2], float(sys.argv[3])
    internal = len(sys.argv) > 4 and sys.argv[4] == "internal"
    doc = ezdxf.readfile(path)
    msp = doc.modelspace()
    print("errors", len(doc.audit().errors))
    print("units", doc.header.get("$INSUNITS", 0))
    # ezdxf adds the layer "Defpoints" of its own when it reads a file; it is no layer of the file.
    print("layers", ",".join(sorted(l.dxf.name for l in doc.layers if l.dxf.name != "Defpoints")))
    outlines = [e for e in msp.query("LWPOLYLINE") if e.dxf.layer == layer]
    print("outlines", len(outlines))
    print("closed", int(bool(outlines) and all(e.closed for e in outlines)))
    print("circles", len(msp.query("CIRCLE")))
    if not outlines:
        return
    pts = [(p[0], p[1]) for p in outlines[0].get_points("xy")]
    print("vertices", len(pts))
    angles = crossings(pts, radius)
    print("crossings", len(angles))
    teeth = []
    for i, a0 in enumerate(angles):
        a1 = angles[(i + 1) % len(angles)]
        span = (a1 - a0) % (2 * math.pi)
        mid = a0 + span / 2
        material = inside(pts, radius * math.cos(mid), radius * math.sin(mid)) != internal
        if material:
            teeth.append(radius * span)
    print("teeth", len(teeth))
    if teeth:
        print("s_min %.9f" % min(teeth))
        print("s_max %.9f" % max(teeth))


if __name__ == "__main__":
    main()
