/*
 * Starts the local server from command-line options and keeps it running until a stop signal
 * arrives. The main thread does nothing but wait; requests are answered on the server's own
 * threads.
 */
#include <signal.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "service/LocalServer.h"

int main(int argc, char** argv) {
    using namespace Ovlo::Server;

    std::string data;
    // Resolved from the executable's own location, so the default does not depend on the working
    // directory.
    std::string content = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "service";
    ServerOptions options;
    options.syncToDisk = true;

    CLI::App app("The stand-in for Ovlo's game service. Listens on loopback only.");
    app.add_option("--data", data, "Folder for players.sqlite, deployment.json and service.yaml")
        ->required();
    app.add_option("--port", options.port, "Port to listen on (default: any free one)")
        ->check(CLI::Range(0, 65535));
    app.add_option("--content", content, "Folder with master/, pages/ and bundles/");
    app.add_flag("--debug-endpoints", options.debugEndpoints, "Allow time skips and coin grants");
    // Returns from main by itself on a faulty option or on `--help`.
    CLI11_PARSE(app, argc, argv);
    options.data = data;
    options.content = ContentFolders::In(content);

    // Blocked before the server's threads start, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaddset(&stopSignals, signal);
    }
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        const LocalServer server(options);
        // `endl` flushes, so a parent process reading through a pipe learns the chosen port at
        // once.
        std::cout << "ovlo-server: listening on port " << server.Port() << std::endl;
        int received = 0;
        // Once this returns, leaving the block destroys the server, which stops listening and
        // joins its thread.
        sigwait(&stopSignals, &received);
    } catch (const std::exception& error) {
        std::cerr << "ovlo-server: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
