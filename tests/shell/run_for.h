#pragma once
// RunFor: a test's run options, provided to the current engine while the object lives.
#include "engine/core/services.h"
#include "shell/run_options.h"

namespace shell_test {

struct RunFor {
    explicit RunFor(shell::AccessOptions access = {}) {
        options.access = access;
        entry.Provide(options);
    }

    shell::RunOptions options;
    engine::ServiceEntry<shell::RunOptions> entry;
};

}  // namespace shell_test
