// The kinds that a map or control-string import writes over existing objects in place, without a question:
// the partners and contacts, the standard's, the data format's and the XML dictionary's items, the control
// strings and the data format's header members.
#pragma once

inline constexpr int kMapUpdateInPlaceKinds[] = {200, 201, 205, 301, 302, 303, 311, 400, 401,
                                                 402, 403, 404, 405, 406, 460, 701, 704, 5201};
