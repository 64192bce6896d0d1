// A key marker of a form-driven page and the state it follows.
#pragma once

enum class FormMarkerRule {
    Key,      // shown while the key can be typed
    Editable, // shown while the page is editable
    Page,     // the page decides
};

struct FormPageMarker {
    int id;
    FormMarkerRule rule;
};
