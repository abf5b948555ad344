/*
 * Parses the options and runs the client, or exits with the parser's code.
 */
#include "app/AppOptions.h"
#include "app/ClientApp.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = app::ParseOptions(argc, argv, exitCode);
    if (!options) return exitCode;
    app::ClientApp client(std::move(*options));
    return client.Run();
}
