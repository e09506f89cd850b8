// Writes the menu guide page of one language from the core's menu table: the build runs it so
// that the installed guide always lists the menus the program has.
#include <cstdio>
#include <cstring>
#include <string>

#include "app/UserGuide.h"

int main(int argc, char **argv) {
    if (argc != 3 || (std::strcmp(argv[1], "en") != 0 && std::strcmp(argv[1], "es") != 0)) {
        std::fprintf(stderr, "usage: %s en|es OUTPUT.html\n", argv[0]);
        return 2;
    }
    const Language language = std::strcmp(argv[1], "en") == 0 ? Language::English : Language::Spanish;
    const std::string html = MenuGuideHtml(language);
    std::FILE *file = std::fopen(argv[2], "wb");
    if (file == nullptr) {
        std::perror(argv[2]);
        return 1;
    }
    const bool written = std::fwrite(html.data(), 1, html.size(), file) == html.size();
    if (std::fclose(file) != 0 || !written) {
        std::perror(argv[2]);
        return 1;
    }
    return 0;
}
