#pragma once
// The thousands separator of the desktop's locale.

#include "platform/number_grouping.h"

class QtNumberGrouping : public NumberGrouping {
public:
    std::string GroupSeparator() const override;
};
