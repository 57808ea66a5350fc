#pragma once
// The example beside the import filter's boxes: an export whose first line
// describes the sample, whose 2nd line holds the column headings, 3rd the
// units, 4th and 5th comments, and whose time slices begin on the 6th line
// with the isotopes from the 3rd column on. Arrows in the colours of the
// boxes' bars mark the 2nd line, the 6th line and the 3rd column.

namespace tarvik {

class PictureBox;

void draw_import_example(PictureBox& picture);

}  // namespace tarvik
