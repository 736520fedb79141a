#pragma once

#include <nlohmann/json_fwd.hpp>

#include "playtest/Player.h"
#include "playtest/Session.h"

// The program's commands. Each returns what it has to say in the last line, to which the session's verdict is added.

namespace playtest {

using Line = nlohmann::ordered_json;

/// As one line of standard output.
void Print(const Line& line);

Line RunCheckContent();

/// What the player has, as of the first screen that takes input.
Line RunState(Session& session, bool writesSave);

struct CampaignRequest {
    int battles = 1;
    Habits habits;

    /// Empty for no film.
    std::filesystem::path filmFolder;
};

Line RunCampaign(Session& session, const CampaignRequest& request);

Line RunMonkey(Session& session, int actions);

Line RunTour(Session& session, const std::filesystem::path& folder);

} // namespace playtest
