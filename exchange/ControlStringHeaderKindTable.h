// The control strings whose rows stand under a header row of their own: the detail kind, and the header
// kind the list windows show (a map's, an envelope's). An export file carries only the rows as objects to
// import; the header is made for them.
#pragma once

struct ControlStringHeaderKind {
    int detailType;
    int headerType;
};

inline constexpr ControlStringHeaderKind kControlStringHeaderKinds[] = {{702, 701}, {705, 704}};
