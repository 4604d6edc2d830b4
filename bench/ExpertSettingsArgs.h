#pragma once
// The Expert's settings as the benchmarks' command lines give them, each as name=value.

#include "opponents/ExpertChoice.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

struct ExpertSetting {
    const char* name;
    void (*set)(ExpertTuning&, double);
};

inline constexpr ExpertSetting kExpertSettings[] = {
    {"playouts", [](ExpertTuning& t, double v) { t.playouts = static_cast<int>(v); }},
    {"steps", [](ExpertTuning& t, double v) { t.stepsPerDeal = static_cast<int>(v); }},
    {"burnin", [](ExpertTuning& t, double v) { t.burnIn = static_cast<int>(v); }},
    {"otherwise", [](ExpertTuning& t, double v) { t.readings[0].otherwise = v; }},
    {"share", [](ExpertTuning& t, double v) { t.readings[0].share = v; }},
    {"loose", [](ExpertTuning& t, double v) { t.readings[1].otherwise = v; }},
    {"looseshare", [](ExpertTuning& t, double v) { t.readings[1].share = v; }},
    {"levels", [](ExpertTuning& t, double v) { t.useLevels = static_cast<int>(v); }},
    {"known", [](ExpertTuning& t, double v) { t.knownOtherwise = v; }},
    {"anyshare", [](ExpertTuning& t, double v) { t.readings[2].share = v; }},
    {"bonus", [](ExpertTuning& t, double v) { t.winBonus = static_cast<int>(v); }},
    {"walks", [](ExpertTuning& t, double v) { t.walks = static_cast<int>(v); }},
    {"search", [](ExpertTuning& t, double v) { t.search = static_cast<int>(v); }},
    {"explore", [](ExpertTuning& t, double v) { t.explore = v; }},
    {"rootall", [](ExpertTuning& t, double v) { t.rootAll = static_cast<int>(v); }},
    {"followhard", [](ExpertTuning& t, double v) { t.followHard = static_cast<int>(v); }},
    {"hardmargin", [](ExpertTuning& t, double v) { t.hardMargin = v; }},
    {"perdeal", [](ExpertTuning& t, double v) { t.playsPerDeal = static_cast<int>(v); }},
};

// Sets `tuning` from argv[first] on; false, with the known names on stderr, for an unknown one.
inline bool ReadExpertSettings(int argc, char** argv, int first, ExpertTuning& tuning)
{
    for (int i = first; i < argc; ++i) {
        const std::string setting = argv[i];
        const auto equals = setting.find('=');
        const std::string name = setting.substr(0, equals);
        const double value = equals == std::string::npos ? 0 : std::atof(setting.c_str() + equals + 1);
        const auto known = std::find_if(std::begin(kExpertSettings), std::end(kExpertSettings),
                                        [&](const ExpertSetting& candidate) { return name == candidate.name; });
        if (known == std::end(kExpertSettings)) {
            std::fprintf(stderr, "unknown setting %s; the settings are:", argv[i]);
            for (const ExpertSetting& candidate : kExpertSettings) {
                std::fprintf(stderr, " %s", candidate.name);
            }
            std::fprintf(stderr, "\n");
            return false;
        }
        known->set(tuning, value);
    }
    return true;
}
