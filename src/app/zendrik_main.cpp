// The uploader of web publication: sends one file to an FTP site. Its one argument holds seven
// TAB-separated fields: address, user name, password, passive mode ("1" passive, else active),
// local file, remote folder and subfolder. The file goes to <remote folder>/<subfolder>/<name>;
// missing remote folders are made. Exit status 0 on success, 1 on failure. Nothing it prints
// holds the password: it goes to the transfer library only.
#include <curl/curl.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::vector<std::string> velden(const std::string& argument)
{
    std::vector<std::string> uit(1);
    for (const char c : argument) {
        if (c == '\t')
            uit.emplace_back();
        else
            uit.back() += c;
    }
    return uit;
}

std::string bestandsnaam(const std::string& pad)
{
    const size_t scheiding = pad.find_last_of("/\\");
    return scheiding == std::string::npos ? pad : pad.substr(scheiding + 1);
}

// Every segment of a "/"- or "\"-separated folder, escaped for a URL, each followed by "/".
std::string mappen(CURL* curl, const std::string& map)
{
    std::string uit, segment;
    const auto voeg_toe = [&] {
        if (!segment.empty() && segment != ".") {
            char* veilig = curl_easy_escape(curl, segment.c_str(), int(segment.size()));
            uit += std::string(veilig) + '/';
            curl_free(veilig);
        }
        segment.clear();
    };
    for (const char c : map) {
        if (c == '/' || c == '\\')
            voeg_toe();
        else
            segment += c;
    }
    voeg_toe();
    return uit;
}

int fout(const char* tekst)
{
    std::fprintf(stderr, "Zendrik: %s\n", tekst);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return fout("expects one argument of seven TAB-separated fields");
    const std::vector<std::string> v = velden(argv[1]);
    if (v.size() != 7)
        return fout("expects seven TAB-separated fields");
    const std::string &adres = v[0], &gebruiker = v[1], &wachtwoord = v[2], &passief = v[3], &bestand = v[4],
                      &doelmap = v[5], &submap = v[6];
    if (adres.empty() || bestand.empty())
        return fout("no address or no file");

    FILE* invoer = std::fopen(bestand.c_str(), "rb");
    if (!invoer)
        return fout("cannot read the file");
    std::fseek(invoer, 0, SEEK_END);
    const long grootte = std::ftell(invoer);
    std::fseek(invoer, 0, SEEK_SET);

    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        std::fclose(invoer);
        return fout("cannot start the transfer library");
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        std::fclose(invoer);
        curl_global_cleanup();
        return fout("cannot start the transfer library");
    }
    std::string url = adres.find("://") == std::string::npos ? "ftp://" + adres : adres;
    if (url.back() != '/')
        url += '/';
    char* naam = curl_easy_escape(curl, bestandsnaam(bestand).c_str(), 0);
    url += mappen(curl, doelmap) + mappen(curl, submap) + naam;
    curl_free(naam);

    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp,ftps");
    curl_easy_setopt(curl, CURLOPT_USERNAME, gebruiker.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, wachtwoord.c_str());
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READDATA, invoer);
    if (grootte >= 0)
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(grootte));
    curl_easy_setopt(curl, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR_RETRY));
    if (passief != "1")
        curl_easy_setopt(curl, CURLOPT_FTPPORT, "-");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
    // A transfer that stalls for a minute is given up rather than left running.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 60L);

    const CURLcode uitkomst = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    curl_global_cleanup();
    std::fclose(invoer);
    if (uitkomst != CURLE_OK)
        return fout(curl_easy_strerror(uitkomst)); // the library's fixed text, never the settings
    return 0;
}
