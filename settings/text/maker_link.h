// The maker's web address, shown and opened by the link controls of the pages.
#pragma once

namespace pzui {

constexpr char kMakerWebAddress[] = "www.pztablet.com";

}  // namespace pzui
