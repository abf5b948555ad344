// The guild activity quest page's rows refilling themselves: BM_GuildActivityQuestRows, 200 rows of the page's
// template (the guild's quest, the member's quest of an account-derived kind, 198 quests on offer) that each
// frame show their quest again, the member's quest recomputed from the account. Each iteration is one frame of
// the client with the rows on show; reports `per_row`. The rows run on the play tests' client fixture, so the case
// is built only with the tests (bench/guilds/QuestRowsCase.cpp).
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
