#!/usr/bin/python3
# Writes a drawing with ezdxf as another CAD program would: beside a line and a circle, a
# spline, an ellipse, a 3D face, a leader, a hatch and an extension record (XRECORD) in the
# root dictionary, kinds some of which this program does not know.
# make_other_kinds_dxf.py FILE
import sys

import ezdxf

doc = ezdxf.new("R2007")
msp = doc.modelspace()
msp.add_line((0, 0), (100, 0))
msp.add_circle((50, 50), 10)
msp.add_spline([(0, 0), (10, 20), (30, 10), (50, 40)])
msp.add_ellipse((200, 0), major_axis=(40, 0), ratio=0.5)
msp.add_3dface([(0, 0, 0), (10, 0, 0), (10, 10, 5), (0, 10, 5)])
msp.add_leader([(100, 100), (120, 120), (150, 120)])
hatch = msp.add_hatch(color=3)
hatch.paths.add_polyline_path([(300, 0), (340, 0), (340, 30), (300, 30)], is_closed=True)
record = doc.objects.add_xrecord(doc.rootdict.dxf.handle)
record.reset([(1, "another program's data"), (40, 2.5)])
doc.rootdict["OTHER_PROGRAM_DATA"] = record
doc.saveas(sys.argv[1])
