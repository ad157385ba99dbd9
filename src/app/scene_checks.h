#pragma once
// Checks of what the scenes and templates hold, for dentist --validate-data, beyond what loading
// them finds: wiring that loads but leaves the game stuck or unwinnable when it runs.
#include <filesystem>

#include "app/locale_checks.h"

namespace app {

// Each problem is an error line naming the file, the object path and the field:
// - a template without any component (it would make nothing that plays);
// - a reception without patients, a parental gate without answer buttons;
// - a language button whose code no language file offers;
// - a rate-us address that is not https, a label whose links are broken (LinkProblem);
// - a localised text or voice clip whose term English lacks.
void CheckSceneContents(const std::filesystem::path& file, bool isTemplate, const LocaleTerms& terms);

}  // namespace app
