#pragma once

// Renders the open scene into picture frame n (0..24) or pixel buffer 1 (25), row by row,
// stepping the progress bar and letting window messages run after each row.

namespace runwindow {

class StatementHost;

namespace raytrace {

void renderIntoTarget(StatementHost& host, int target);

}

}
