// The maker's web address, shown and opened by the link controls of the pages. A configuration value: an
// address under a domain reserved for examples until the maker's own is known.
#pragma once

namespace pzui {

constexpr char kMakerWebAddress[] = "http://www.pztablet.example.com";

}  // namespace pzui
