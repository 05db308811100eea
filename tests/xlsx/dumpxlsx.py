#!/usr/bin/env python3
"""Prints what an .xlsx file holds as JSON, read back through openpyxl:
the title, and per sheet its cells (value, number format, font, alignment),
merged ranges, column widths and the selected cell; and every picture with
its anchor cell and its size in points."""
import datetime
import json
import sys
import xml.etree.ElementTree as ET
import zipfile

import openpyxl

NS = {
    "xdr": "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing",
    "a": "http://schemas.openxmlformats.org/drawingml/2006/main",
}
EMU_PER_POINT = 12700


def colour(c):
    if c is None or not isinstance(c.rgb, str):
        return None
    return c.rgb[-6:]


def cell_value(c):
    v = c.value
    if isinstance(v, datetime.datetime):
        return v.strftime("%d/%m/%Y"), "date"
    if isinstance(v, bool):
        return v, "bool"
    if isinstance(v, (int, float)):
        return v, "number"
    if v is None:
        return None, "empty"
    return str(v), "text"


def pictures(path):
    found = []
    with zipfile.ZipFile(path) as z:
        for name in sorted(n for n in z.namelist() if n.startswith("xl/drawings/drawing")):
            root = ET.fromstring(z.read(name))
            for anchor in list(root):
                start = anchor.find("xdr:from", NS)
                ext = anchor.find(".//xdr:pic/xdr:spPr/a:xfrm/a:ext", NS)
                if start is None or ext is None:
                    continue
                found.append({
                    "row": int(start.find("xdr:row", NS).text),
                    "column": int(start.find("xdr:col", NS).text),
                    "width": int(ext.get("cx")) / EMU_PER_POINT,
                    "height": int(ext.get("cy")) / EMU_PER_POINT,
                })
    return found


def main(path):
    book = openpyxl.load_workbook(path)
    out = {"title": book.properties.title, "sheets": [], "pictures": pictures(path)}
    for ws in book.worksheets:
        cells = {}
        for row in ws.iter_rows():
            for c in row:
                if c.value is None and not c.has_style:
                    continue
                value, kind = cell_value(c)
                cells[c.coordinate] = {
                    "value": value,
                    "type": kind,
                    "format": c.number_format,
                    "font": c.font.name,
                    "size": c.font.sz,
                    "bold": bool(c.font.b),
                    "color": colour(c.font.color),
                    "fill": colour(c.fill.fgColor) if c.fill.fill_type == "solid" else None,
                    "align": c.alignment.horizontal,
                }
        selection = ws.sheet_view.selection[0].activeCell if ws.sheet_view.selection else None
        out["sheets"].append({
            "name": ws.title,
            "cells": cells,
            "merges": sorted(str(r) for r in ws.merged_cells.ranges),
            "widths": {k: d.width for k, d in ws.column_dimensions.items() if d.width},
            "selection": selection,
            "maxRow": ws.max_row,
        })
    json.dump(out, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main(sys.argv[1])
