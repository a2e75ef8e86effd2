/*
 * Breaks sound inputs so that parsers and the code behind them meet odd ones. A test loops while
 * NextRound holds, and passes its input through Damage, which alters raw bytes, or DamageValues,
 * which keeps JSON well formed. Both draw from one generator through Below and OneOf, so a seed
 * repeats a run only if the calls come in the same order.
 */
#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace Ovlo {

/// Damages sound inputs at random, for the fuzz tests. They run a fixed few rounds from a fixed
/// seed; with OVLO_FUZZ_SECONDS set, they run that long from a fresh one, which is printed.
class Mutator {
public:
    /// `words` are pieces of the input's own language, to be spliced in.
    Mutator(int rounds, std::vector<std::string> words) : rounds(rounds), words(std::move(words)) {
        // The seed variable counts only when the seconds are set. Passing a printed seed back
        // repeats the same damage, though the clock decides how many rounds it gets. Without the
        // seconds, the generator keeps its default seed.
        if (const char* seconds = std::getenv("OVLO_FUZZ_SECONDS")) {
            const char* given = std::getenv("OVLO_FUZZ_SEED");
            const unsigned seed = given ? unsigned(std::atol(given)) : std::random_device()();
            std::fprintf(stderr, "OVLO_FUZZ_SEED=%u\n", seed);
            random.seed(seed);
            end += std::chrono::seconds(std::atoi(seconds));
        }
    }

    bool NextRound() {
        // `rounds` is a minimum; the clock matters only once they are used up, and in an untimed
        // run `end` has passed by then.
        const bool goesOn = ++round <= rounds || std::chrono::steady_clock::now() < end;
        if (!goesOn) {
            // The refused call was counted too: with 3 rounds, the fourth call makes `round` 4 and
            // prints 3.
            std::fprintf(stderr, "%d rounds\n", round - 1);
        }
        return goesOn;
    }

    // From 0 to `limit` - 1; a limit of 0 gives 0 instead of a division by zero.
    std::size_t Below(std::size_t limit) { return limit == 0 ? 0 : random() % limit; }
    template <class T>
    const T& OneOf(const std::vector<T>& choices) {
        // `choices` must not be empty, as Below(0) would still point at element 0.
        return choices[Below(choices.size())];
    }

    std::string Damage(std::string bytes) {
        for (std::size_t blows = 1 + Below(5); blows > 0; --blows) {
            // May equal the size, so that a blow can append; the string calls below accept that
            // position and cut lengths off at the end.
            const std::size_t at = Below(bytes.size() + 1);
            const std::size_t length = Below(Below(4) == 0 ? 200 : 8);
            switch (Below(5)) {
            case 0:
                bytes.replace(at, 1, 1, char(Below(256)));
                break;
            case 1:
                bytes.erase(at, length);
                break;
            case 2:
                bytes.insert(at, bytes.substr(Below(bytes.size()), length));
                break;
            default:
                // Two blows in five land here. Below(2) decides whether the word is spliced in or
                // written over `length` bytes.
                bytes.replace(at, Below(2) * length, words.empty() ? "" : OneOf(words));
            }
        }
        return bytes;
    }

    /// Puts odd values in place of some of a JSON text's own, so that it stays well formed and gets
    /// past the parser.
    std::string DamageValues(std::string json) {
        static const std::vector<std::string> ODD = {"0",
                                                     "-1",
                                                     "1",
                                                     "2",
                                                     "99",
                                                     "2147483647",
                                                     "-2147483648",
                                                     "2147483646",
                                                     "-2147483647",
                                                     "999999999",
                                                     "4294967296",
                                                     "9223372036854775807",
                                                     "-9223372036854775808",
                                                     "18446744073709551615",
                                                     "1e300",
                                                     "0.5",
                                                     "[]",
                                                     "null",
                                                     "true",
                                                     "{}",
                                                     "[null]",
                                                     "[{}]",
                                                     R"("")",
                                                     R"("9999-99-99 99:99:99")",
                                                     R"("0001-01-01 00:00:00")",
                                                     R"("../{0}<size=9>")"};
        for (std::size_t blows = 1 + Below(4); blows > 0; --blows) {
            // The old value moves to a key of its own: `{"a":5}` struck with -1 on blow 1 becomes
            // `{"a":-1,"was1":5}`. A search that starts behind the last key finds nothing, and
            // that blow is lost.
            const std::size_t key = json.find("\":", Below(json.size()));
            if (key != json.npos) {
                json.insert(key + 2, OneOf(ODD) + ",\"was" + std::to_string(blows) + "\":");
            }
        }
        return json;
    }

private:
    int rounds;
    int round = 0;
    std::vector<std::string> words;
    std::mt19937_64 random;
    std::chrono::steady_clock::time_point end = std::chrono::steady_clock::now();
};

}  // namespace Ovlo
