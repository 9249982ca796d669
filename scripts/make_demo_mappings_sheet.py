#!/usr/bin/env python3
"""Writes the spreadsheet that the demo backend answers for the mapping exports:
tests/data/catalogue/lab_mappings_demo.xlsx, a small workbook of the demo lab's
pathology mappings. Entries are stored uncompressed with a fixed date, so the file
comes out the same on every run and tests can read it back without a zip library."""

import pathlib
import zipfile
from xml.sax.saxutils import escape

HEADER = ["Master Test ID", "Test Name", "Department", "Lab Test Name", "Active",
          "Reporting Time (hours)", "Home Collection Base Price", "Home Collection Offer Price",
          "Lab Visit Base Price", "Lab Visit Offer Price"]
ROWS = [
    ["T-CBC", "Complete Blood Count", "PATHOLOGY", "CBC (5-part differential)", "TRUE", 12, 450, 0, 400, 350],
    ["T-LIPID", "Lipid Profile", "PATHOLOGY", "Lipid Profile", "TRUE", 24, 700, 599, 650, 0],
    ["T-TSH", "Thyroid Stimulating Hormone", "PATHOLOGY", "", "", "", "", "", "", ""],
    ["T-HBA1C", "Glycated Haemoglobin (HbA1c)", "PATHOLOGY", "", "TRUE", 24, 550, 499, 500, 0],
]


def cell(ref, value):
    if value == "":
        return ""
    if isinstance(value, (int, float)):
        return f'<c r="{ref}"><v>{value}</v></c>'
    return f'<c r="{ref}" t="inlineStr"><is><t>{escape(str(value))}</t></is></c>'


def sheet_xml():
    rows = []
    for r, values in enumerate([HEADER] + ROWS, start=1):
        cells = "".join(cell(f"{chr(ord('A') + c)}{r}", v) for c, v in enumerate(values))
        rows.append(f'<row r="{r}">{cells}</row>')
    return ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
            '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
            f'<sheetData>{"".join(rows)}</sheetData></worksheet>')


PARTS = {
    "[Content_Types].xml":
        '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
        '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
        '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
        '<Default Extension="xml" ContentType="application/xml"/>'
        '<Override PartName="/xl/workbook.xml" '
        'ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
        '<Override PartName="/xl/worksheets/sheet1.xml" '
        'ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
        '</Types>',
    "_rels/.rels":
        '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
        '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        '<Relationship Id="rId1" '
        'Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" '
        'Target="xl/workbook.xml"/></Relationships>',
    "xl/workbook.xml":
        '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
        '<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
        'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
        '<sheets><sheet name="PATHOLOGY" sheetId="1" r:id="rId1"/></sheets></workbook>',
    "xl/_rels/workbook.xml.rels":
        '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
        '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        '<Relationship Id="rId1" '
        'Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" '
        'Target="worksheets/sheet1.xml"/></Relationships>',
    "xl/worksheets/sheet1.xml": sheet_xml(),
}


def main():
    out = pathlib.Path(__file__).resolve().parent.parent / "tests/data/catalogue/lab_mappings_demo.xlsx"
    with zipfile.ZipFile(out, "w", compression=zipfile.ZIP_STORED) as book:
        for name, text in PARTS.items():
            info = zipfile.ZipInfo(name, date_time=(2026, 1, 1, 0, 0, 0))
            book.writestr(info, text.encode("utf-8"))
    print(out)


if __name__ == "__main__":
    main()
