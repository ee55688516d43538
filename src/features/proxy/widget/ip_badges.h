// Where a node's traffic leaves: the country's flag, and the mark of a known hosting organisation.
#pragma once

#include "ui/view/view.h"

namespace vesk {

struct OrgIconData {
  const char* keyword;
  Color color;
};

std::optional<OrgIconData> orgIconOf(const QString& organization);

// The flag is 8 pixels smaller than `size`. An empty code shows a placeholder.
View ipCountryFlag(Text countryCode, int size, Text organization = {});

View organisationFlag(const QString& organization, int size);  // No view for an unknown one.

}  // namespace vesk
