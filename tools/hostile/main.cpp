#include <CLI/CLI.hpp>
#include <cstdio>

#include "hostile/Content.h"
#include "hostile/Host.h"

using namespace Ovlo::Hostile;

int main(int count, char** arguments) {
    CLI::App commandLine("A content host that breaks the game's rules, one way at a time.",
                         "ovlo-hostile");
    commandLine.require_subcommand(1);

    std::string serverDeployment, ownDeployment;
    Spoil spoil;
    CLI::App* host = commandLine.add_subcommand(
        "host", "Stand in front of a server, and spoil the answers whose path contains PATH");
    host->add_option("--server", serverDeployment, "The deployment file of the server")->required();
    host->add_option("--deployment", ownDeployment, "Where to write this host's own")->required();
    host->add_option("KIND", spoil.kind,
                     "sound, stall, redirect, oversize, slow:RATE (bytes a second), drip:SECONDS "
                     "(the head at once, then a byte of the body every SECONDS), trickle or "
                     "absurd-length")
        ->required();
    host->add_option("PATH", spoil.path, "Part of the paths to spoil");

    std::string from, to, kind, argument;
    CLI::App* content = commandLine.add_subcommand(
        "content", "Write a copy of a server's content folder, damaged in one way");
    content->add_option("FROM", from)->required();
    content->add_option("TO", to)->required();
    content
        ->add_option("KIND", kind,
                     "sound, manifest-index, bundle-index, table, pages, cast, twin, "
                     "long-page, big-tunes, big, entries, padded, news-pictures, kanji-page "
                     "or few-kanji")
        ->required();
    content->add_option("ARGUMENT", argument,
                        "The bundle, or the absurd number; for pages, bundles separated by commas, "
                        "where NAME* is every bundle whose name begins with NAME; for entries, "
                        "COUNT:BUNDLES; for padded, BUNDLE:BYTES");

    CLI11_PARSE(commandLine, count, arguments);
    try {
        if (*host) {
            Host(serverDeployment, ownDeployment, spoil);
        } else {
            WriteContent(from, to, kind, argument);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ovlo-hostile: %s\n", error.what());
        return 1;
    }
    return 0;
}
