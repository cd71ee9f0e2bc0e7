#!/usr/bin/python3
# Writes an R2000 drawing with ezdxf in code page ANSI_936 as another CAD program would: its
# Chinese characters go into the file as "\U+XXXX" escapes, in a text, a long MTEXT (written in
# one group), a layer name and a block name.
# make_escaped_text_dxf.py FILE
import sys

import ezdxf

doc = ezdxf.new("R2000")
doc.header["$DWGCODEPAGE"] = "ANSI_936"
doc.layers.add("图框")
block = doc.blocks.new("标题栏")
block.add_line((0, 0), (10, 0))
msp = doc.modelspace()
msp.add_text("钢筋 N1 Φ32", dxfattribs={"layer": "图框"})
msp.add_mtext("盖梁钢筋构造图" * 6)
msp.add_blockref("标题栏", (0, 0))
doc.saveas(sys.argv[1])
