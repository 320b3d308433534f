#include "backend/Schema.h"

namespace cobalt::backend
{
namespace
{
// Times are Unix seconds, and days are UTC days since 1970.

constexpr const char* kAccountsAndSaves = R"sql(
CREATE TABLE accounts (
    id            INTEGER PRIMARY KEY, -- The public id: the player's friend code and transfer id.
    user_id       TEXT NOT NULL UNIQUE,
    nickname      TEXT NOT NULL COLLATE NOCASE,
    language      INTEGER NOT NULL,
    transfer_code INTEGER NOT NULL,
    login_key     INTEGER,
    login_day     INTEGER,
    banned        INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX accounts_by_nickname ON accounts (nickname);

CREATE TABLE logins (
    login_hash TEXT PRIMARY KEY,
    account    INTEGER NOT NULL REFERENCES accounts
) WITHOUT ROWID;

CREATE TABLE saves (
    account     INTEGER PRIMARY KEY REFERENCES accounts,
    saved_at    INTEGER NOT NULL,
    mission_day INTEGER NOT NULL,
    state       TEXT NOT NULL -- The keys of the save form, as JSON (see kCompressedStates).
);

CREATE TABLE backups (
    user_id    TEXT NOT NULL, -- It may be an account of another server.
    login_hash TEXT NOT NULL,
    saved_at   INTEGER NOT NULL,
    state      TEXT NOT NULL,
    PRIMARY KEY (user_id, login_hash)
);

CREATE TABLE scores (
    sequence INTEGER PRIMARY KEY, -- A changed score is a new row, so this orders ties.
    day      INTEGER NOT NULL,
    board    TEXT NOT NULL,
    account  INTEGER NOT NULL REFERENCES accounts,
    score    NOT NULL, -- Untyped, so that 64-bit integers and doubles both stay exact.
    UNIQUE (day, board, account)
);
CREATE INDEX scores_by_rank ON scores (day, board, score DESC);
)sql";

constexpr const char* kMailAndOrders = R"sql(
CREATE TABLE mail (
    id      INTEGER PRIMARY KEY AUTOINCREMENT, -- Never reused, so a repeated claim cannot take a newer mail.
    account INTEGER NOT NULL REFERENCES accounts,
    sent_at INTEGER NOT NULL DEFAULT (unixepoch()),
    kind    TEXT NOT NULL,
    sender  TEXT NOT NULL DEFAULT '',
    jewels  INTEGER NOT NULL DEFAULT 0 CHECK (jewels BETWEEN 0 AND 2147483647),
    message TEXT NOT NULL DEFAULT ''
);
CREATE INDEX mail_by_account ON mail (account);

CREATE TABLE orders (
    order_id    TEXT PRIMARY KEY,
    account     INTEGER NOT NULL REFERENCES accounts,
    product_id  TEXT NOT NULL,
    credited_at INTEGER NOT NULL
) WITHOUT ROWID;
CREATE INDEX orders_by_account ON orders (account, product_id);
)sql";

constexpr const char* kMatchesAndRewards = R"sql(
CREATE TABLE score_days (
    day  INTEGER PRIMARY KEY,
    paid INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX unpaid_days ON score_days (day) WHERE NOT paid;
INSERT INTO score_days (day) SELECT DISTINCT day FROM scores;

CREATE TABLE decks (
    account     INTEGER NOT NULL REFERENCES accounts,
    mode        TEXT NOT NULL,
    characters  TEXT NOT NULL,
    levels      TEXT NOT NULL,
    runes       TEXT NOT NULL,
    stats       TEXT NOT NULL,
    weapons     TEXT NOT NULL,
    relic_bonus INTEGER NOT NULL,
    strength    INTEGER NOT NULL,
    PRIMARY KEY (account, mode)
);
CREATE INDEX decks_by_strength ON decks (mode, strength);

CREATE TABLE open_matches (
    account       INTEGER NOT NULL REFERENCES accounts,
    mode          TEXT NOT NULL,
    enemy_user_id TEXT NOT NULL,
    PRIMARY KEY (account, mode)
) WITHOUT ROWID;

CREATE TABLE tallies (
    account INTEGER NOT NULL REFERENCES accounts,
    mode    TEXT NOT NULL,
    day     INTEGER NOT NULL,
    wins    INTEGER NOT NULL,
    played  INTEGER NOT NULL,
    PRIMARY KEY (account, mode)
) WITHOUT ROWID;

CREATE TRIGGER banned_accounts_leave_the_boards AFTER UPDATE OF banned ON accounts WHEN new.banned
BEGIN
    DELETE FROM scores WHERE account = new.id;
    DELETE FROM decks WHERE account = new.id;
END;
)sql";

constexpr const char* kFriendsAndChat = R"sql(
CREATE TABLE friend_codes (
    account INTEGER PRIMARY KEY REFERENCES accounts,
    friend  INTEGER NOT NULL REFERENCES accounts
);

CREATE TABLE wrong_codes (
    account INTEGER PRIMARY KEY REFERENCES accounts,
    tries   INTEGER NOT NULL,
    last_at INTEGER NOT NULL
);

CREATE TABLE operator_messages (
    account INTEGER NOT NULL REFERENCES accounts,
    sent_at INTEGER NOT NULL,
    message TEXT NOT NULL
);

CREATE TABLE chat (
    stamp    INTEGER PRIMARY KEY, -- The time, moved on until no other line has it.
    channel  INTEGER NOT NULL,
    language INTEGER NOT NULL,
    user_id  TEXT NOT NULL,
    message  TEXT NOT NULL
);
CREATE INDEX chat_by_room ON chat (channel, language);
)sql";

constexpr const char* kCredits = R"sql(
CREATE TABLE credits (
    serial      INTEGER PRIMARY KEY AUTOINCREMENT, -- Never reused: a save names the credits that it holds by it.
    account     INTEGER NOT NULL REFERENCES accounts,
    credited_at INTEGER NOT NULL,
    jewels      INTEGER NOT NULL,
    shop_row    INTEGER NOT NULL, -- The product's row for an order; -1 for a mail.
    order_id    TEXT UNIQUE,
    mail        INTEGER UNIQUE
);
CREATE INDEX credits_by_account ON credits (account, serial);
)sql";

// Each board is cut into pages of consecutive places, which count their scores, so that a rank sums the pages above and
// counts within its own rather than counting the whole board. A page is named by its first place; the first page of a
// board begins above every score. The counts follow every change to the scores, whoever makes it; splitting a page
// that has grown large is left to the server (Boards.cpp), and a page that has shrunk joins the one before it.
constexpr const char* kScorePages = R"sql(
DROP INDEX scores_by_rank;
CREATE INDEX scores_by_rank ON scores (day, board, score DESC, sequence);

CREATE TABLE score_pages (
    id       INTEGER PRIMARY KEY,
    day      INTEGER NOT NULL,
    board    TEXT NOT NULL,
    score    NOT NULL, -- The first place: a board's first page has 9e999, which is above every score, and sequence 0.
    sequence INTEGER NOT NULL,
    entries  INTEGER NOT NULL
);
CREATE UNIQUE INDEX score_pages_in_order ON score_pages (day, board, score, sequence DESC);

INSERT INTO score_pages (day, board, score, sequence, entries)
    SELECT day, board, iif(place = 1, 9e999, score), iif(place = 1, 0, sequence), min(1024, total - place + 1)
    FROM (SELECT day, board, score, sequence, count(*) OVER (PARTITION BY day, board) AS total,
                 row_number() OVER (PARTITION BY day, board ORDER BY score DESC, sequence) AS place
          FROM scores)
    WHERE place % 1024 = 1;

CREATE TRIGGER scores_enter_their_page AFTER INSERT ON scores
BEGIN
    INSERT OR IGNORE INTO score_pages (day, board, score, sequence, entries) VALUES (new.day, new.board, 9e999, 0, 0);
    UPDATE score_pages SET entries = entries + 1 WHERE id = (
        SELECT id FROM score_pages WHERE day = new.day AND board = new.board AND score >= new.score
                                     AND (score > new.score OR sequence <= new.sequence)
        ORDER BY score, sequence DESC LIMIT 1);
END;

CREATE TRIGGER scores_leave_their_page AFTER DELETE ON scores
BEGIN
    UPDATE score_pages SET entries = entries - 1 WHERE id = (
        SELECT id FROM score_pages WHERE day = old.day AND board = old.board AND score >= old.score
                                     AND (score > old.score OR sequence <= old.sequence)
        ORDER BY score, sequence DESC LIMIT 1);
END;

CREATE TRIGGER scores_move_between_pages AFTER UPDATE OF day, board, score, sequence ON scores
BEGIN
    UPDATE score_pages SET entries = entries - 1 WHERE id = (
        SELECT id FROM score_pages WHERE day = old.day AND board = old.board AND score >= old.score
                                     AND (score > old.score OR sequence <= old.sequence)
        ORDER BY score, sequence DESC LIMIT 1);
    INSERT OR IGNORE INTO score_pages (day, board, score, sequence, entries) VALUES (new.day, new.board, 9e999, 0, 0);
    UPDATE score_pages SET entries = entries + 1 WHERE id = (
        SELECT id FROM score_pages WHERE day = new.day AND board = new.board AND score >= new.score
                                     AND (score > new.score OR sequence <= new.sequence)
        ORDER BY score, sequence DESC LIMIT 1);
END;

CREATE TRIGGER small_score_pages_join_the_one_before AFTER UPDATE OF entries ON score_pages
WHEN new.entries < 256 AND new.sequence != 0
BEGIN
    UPDATE score_pages SET entries = entries + new.entries WHERE id = (
        SELECT id FROM score_pages WHERE day = new.day AND board = new.board AND score >= new.score
                                     AND (score > new.score OR sequence < new.sequence)
        ORDER BY score, sequence DESC LIMIT 1);
    DELETE FROM score_pages WHERE id = new.id;
END;
)sql";

// From here on a state of `saves` and `backups` is written as a blob, its JSON compressed (backend/StoredState.h); a
// text is one stored before, and is read as it is. The step changes nothing but the version, so that an older server,
// which would take a blob for the text, refuses the database.
constexpr const char* kCompressedStates = "SELECT 1";

// Saves keep their order within a login by the number that each carries. Chat lines are stamped by the clock alone and
// ordered by their id; the stamps that an older server ran ahead of the clock are brought back to it. A nickname is
// compared by its folded form, which the server fills in for the accounts that lack it (backend/commands/Nicknames.h);
// wrong transfer codes are kept in memory for each address that tried them.
constexpr const char* kOrderedSavesAndLines = R"sql(
ALTER TABLE saves ADD COLUMN save_number INTEGER NOT NULL DEFAULT 0;

CREATE TABLE chat_lines (
    id       INTEGER PRIMARY KEY AUTOINCREMENT, -- In the order in which the lines came, never reused.
    stamp    INTEGER NOT NULL,
    channel  INTEGER NOT NULL,
    language INTEGER NOT NULL,
    user_id  TEXT NOT NULL,
    message  TEXT NOT NULL
);
INSERT INTO chat_lines (stamp, channel, language, user_id, message)
    SELECT min(stamp, CAST(strftime('%s', 'now') AS INTEGER)), channel, language, user_id, message FROM chat ORDER BY stamp;
DROP TABLE chat;
ALTER TABLE chat_lines RENAME TO chat;
CREATE INDEX chat_by_room ON chat (channel, language, id);
CREATE INDEX chat_by_stamp ON chat (stamp);

ALTER TABLE accounts ADD COLUMN nickname_key TEXT;
CREATE INDEX accounts_by_nickname_key ON accounts (nickname_key);

DROP TABLE wrong_codes;

-- A login reads all of an account's later credits, from the index alone.
DROP INDEX credits_by_account;
CREATE INDEX credits_by_account ON credits (account, serial, jewels, shop_row);
)sql";

// The pages become the lowest level of a tree of counted buckets, so that a rank sums a few buckets on each level
// rather than every page above it. A bucket is named by its first place, as a page was, and counts the scores from
// there to the next bucket of its level; every bucket's first place is also one of the level below, and each level
// has a head bucket that begins above every score. Which levels a board has is in `score_levels`, so that a change to
// the scores finds the bucket to count on each of them. The counts follow every change to the scores, whoever makes it;
// cutting and joining buckets and adding levels is left to the server (Boards.cpp), which does so as the scores move
// and when it starts. Each score day also keeps where its payout has come to: the last place paid, on its board, and
// that place's rank, so that a day can be paid a part at a time.
constexpr const char* kScoreTree = R"sql(
DROP TRIGGER scores_enter_their_page;
DROP TRIGGER scores_leave_their_page;
DROP TRIGGER scores_move_between_pages;
DROP TRIGGER small_score_pages_join_the_one_before;

CREATE TABLE score_levels (
    day   INTEGER NOT NULL,
    board TEXT NOT NULL,
    level INTEGER NOT NULL,
    PRIMARY KEY (day, board, level)
) WITHOUT ROWID;

CREATE TABLE score_buckets (
    id       INTEGER PRIMARY KEY,
    day      INTEGER NOT NULL,
    board    TEXT NOT NULL,
    level    INTEGER NOT NULL, -- 0 for the pages of consecutive scores.
    score    NOT NULL, -- The first place: a head has 9e999, which is above every score, and sequence 0.
    sequence INTEGER NOT NULL,
    entries  INTEGER NOT NULL
);
CREATE UNIQUE INDEX score_buckets_in_order ON score_buckets (day, board, level, score, sequence DESC);

INSERT INTO score_buckets (day, board, level, score, sequence, entries)
    SELECT day, board, 0, score, sequence, entries FROM score_pages;
INSERT INTO score_levels (day, board, level) SELECT DISTINCT day, board, 0 FROM score_pages;
DROP TABLE score_pages;

-- For a ban or a reset, which would otherwise read the whole board.
CREATE INDEX scores_by_account ON scores (account);

-- Counting a place on every level of its board: an insert of a row (day, board, score, sequence, change) into this view
-- adds the change to the bucket of each level that holds the place.
CREATE VIEW score_counts AS SELECT day, board, score, sequence, 0 AS change FROM scores WHERE 0;
CREATE TRIGGER score_counts_reach_every_level INSTEAD OF INSERT ON score_counts
BEGIN
    UPDATE score_buckets SET entries = entries + new.change WHERE id IN (
        SELECT coalesce(
            (SELECT id FROM score_buckets WHERE day = new.day AND board = new.board AND level = levels.level
                                            AND score = new.score AND sequence <= new.sequence
             ORDER BY sequence DESC LIMIT 1),
            (SELECT id FROM score_buckets WHERE day = new.day AND board = new.board AND level = levels.level
                                            AND score > new.score
             ORDER BY score, sequence DESC LIMIT 1))
        FROM score_levels AS levels WHERE day = new.day AND board = new.board);
END;

CREATE TRIGGER scores_enter_their_buckets AFTER INSERT ON scores
BEGIN
    INSERT OR IGNORE INTO score_levels (day, board, level) VALUES (new.day, new.board, 0);
    INSERT OR IGNORE INTO score_buckets (day, board, level, score, sequence, entries)
        VALUES (new.day, new.board, 0, 9e999, 0, 0);
    INSERT INTO score_counts VALUES (new.day, new.board, new.score, new.sequence, 1);
END;

CREATE TRIGGER scores_leave_their_buckets AFTER DELETE ON scores
BEGIN
    INSERT INTO score_counts VALUES (old.day, old.board, old.score, old.sequence, -1);
END;

CREATE TRIGGER scores_move_between_buckets AFTER UPDATE OF day, board, score, sequence ON scores
BEGIN
    INSERT INTO score_counts VALUES (old.day, old.board, old.score, old.sequence, -1);
    INSERT OR IGNORE INTO score_levels (day, board, level) VALUES (new.day, new.board, 0);
    INSERT OR IGNORE INTO score_buckets (day, board, level, score, sequence, entries)
        VALUES (new.day, new.board, 0, 9e999, 0, 0);
    INSERT INTO score_counts VALUES (new.day, new.board, new.score, new.sequence, 1);
END;

ALTER TABLE score_days ADD COLUMN paid_board TEXT; -- Null until the payout begins.
ALTER TABLE score_days ADD COLUMN paid_score;
ALTER TABLE score_days ADD COLUMN paid_sequence INTEGER;
ALTER TABLE score_days ADD COLUMN paid_rank INTEGER;
)sql";

// Each save keeps what it left unheld when it was stored (backend/commands/Credits.h): the newest credit then, and the
// groups of the credits up to it that it does not hold, so that a login reads those and the credits made after it
// rather than every credit after the save's `HeldCreditsUpTo`. A save stored before has neither, and its login walks
// the credits as it did until the account saves again.
constexpr const char* kUnheldCredits = R"sql(
ALTER TABLE saves ADD COLUMN credits_seen BIGINT;
ALTER TABLE saves ADD COLUMN unheld_credits TEXT;
)sql";

// What holds back guessers and floods, kept in the database so that every server on it sees the same: the login-key
// throttle's allowances per account and per source and the sources that each account trusts, the allowances of the
// limited commands, and the wrong transfer codes of each account and address. A row that holds nothing any more is
// swept a few at a time, in the order of the time at which it does (backend/SourceLimits.h). Written in the SQL that
// every engine of the server speaks, so that this one text serves them all.
constexpr const char* kSharedLimits = R"sql(
CREATE TABLE key_guesses_by_account (
    account BIGINT PRIMARY KEY,
    full_at BIGINT NOT NULL -- When its wrong keys are whole again, in Unix seconds.
);
CREATE INDEX key_guesses_by_account_by_time ON key_guesses_by_account (full_at);

CREATE TABLE key_guesses_by_source (
    source  TEXT PRIMARY KEY,
    full_at BIGINT NOT NULL
);
CREATE INDEX key_guesses_by_source_by_time ON key_guesses_by_source (full_at);

CREATE TABLE trusted_sources (
    account   BIGINT NOT NULL,
    source    TEXT NOT NULL,
    proven_at BIGINT NOT NULL, -- When it last showed the right key or logged in, as recorded at most once an hour.
    full_at   BIGINT NOT NULL, -- When its own wrong keys are whole again.
    PRIMARY KEY (account, source)
);
CREATE INDEX trusted_sources_by_time ON trusted_sources (proven_at);

CREATE TABLE allowances (
    claim    TEXT PRIMARY KEY, -- The kind of limit and the source, as in "chat@127.0.0.2" or "chat#12345678".
    whole_at DOUBLE PRECISION NOT NULL
);
CREATE INDEX allowances_by_time ON allowances (whole_at);

CREATE TABLE transfer_code_tries (
    account BIGINT NOT NULL,
    source  TEXT NOT NULL,
    wrong   BIGINT NOT NULL, -- In a row, the last at `last_at`.
    last_at BIGINT NOT NULL,
    PRIMARY KEY (account, source)
);
CREATE INDEX transfer_code_tries_by_time ON transfer_code_tries (last_at);
)sql";

constexpr const char* kSteps[] = {kAccountsAndSaves, kMailAndOrders, kMatchesAndRewards, kFriendsAndChat,
                                  kCredits,          kScorePages,    kCompressedStates,  kOrderedSavesAndLines,
                                  kScoreTree,        kUnheldCredits, kSharedLimits};

// PostgreSQL's first step makes the whole schema of SQLite's steps above at once. Integers are BIGINT; a score is
// `numeric`, which keeps 64-bit integers and doubles exact and orders them together, and a head's first place is its
// Infinity. The counts of the score tree follow each statement on `scores` as a whole, so that a bulk insert counts
// its rows in one pass rather than one at a time.
constexpr const char* kPostgresSchema = R"sql(
CREATE TABLE accounts (
    id            BIGINT PRIMARY KEY, -- The public id: the player's friend code and transfer id.
    user_id       TEXT NOT NULL UNIQUE,
    nickname      TEXT NOT NULL,
    language      BIGINT NOT NULL,
    transfer_code BIGINT NOT NULL,
    login_key     BIGINT,
    login_day     BIGINT,
    banned        BIGINT NOT NULL DEFAULT 0,
    nickname_key  TEXT
);
CREATE INDEX accounts_by_nickname ON accounts (nickname);
CREATE INDEX accounts_by_nickname_key ON accounts (nickname_key);

CREATE TABLE logins (
    login_hash TEXT PRIMARY KEY,
    account    BIGINT NOT NULL REFERENCES accounts
);

CREATE TABLE saves (
    account     BIGINT PRIMARY KEY REFERENCES accounts,
    saved_at    BIGINT NOT NULL,
    mission_day BIGINT NOT NULL,
    state       BYTEA NOT NULL, -- The keys of the save form, as compressed JSON.
    save_number BIGINT NOT NULL DEFAULT 0
);

CREATE TABLE backups (
    user_id    TEXT NOT NULL, -- It may be an account of another server.
    login_hash TEXT NOT NULL,
    saved_at   BIGINT NOT NULL,
    state      BYTEA NOT NULL,
    PRIMARY KEY (user_id, login_hash)
);

CREATE TABLE scores (
    sequence BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY, -- A changed score is a new row, so this orders ties.
    day      BIGINT NOT NULL,
    board    TEXT NOT NULL,
    account  BIGINT NOT NULL REFERENCES accounts,
    score    NUMERIC NOT NULL,
    UNIQUE (day, board, account)
);
CREATE INDEX scores_by_rank ON scores (day, board, score DESC, sequence);
CREATE INDEX scores_by_account ON scores (account);

CREATE TABLE mail (
    id      BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY, -- Never reused, so a repeated claim cannot take a newer mail.
    account BIGINT NOT NULL REFERENCES accounts,
    sent_at BIGINT NOT NULL DEFAULT extract(epoch FROM now())::BIGINT,
    kind    TEXT NOT NULL,
    sender  TEXT NOT NULL DEFAULT '',
    jewels  BIGINT NOT NULL DEFAULT 0 CHECK (jewels BETWEEN 0 AND 2147483647),
    message TEXT NOT NULL DEFAULT ''
);
CREATE INDEX mail_by_account ON mail (account);

CREATE TABLE orders (
    order_id    TEXT PRIMARY KEY,
    account     BIGINT NOT NULL REFERENCES accounts,
    product_id  TEXT NOT NULL,
    credited_at BIGINT NOT NULL
);
CREATE INDEX orders_by_account ON orders (account, product_id);

CREATE TABLE score_days (
    day           BIGINT PRIMARY KEY,
    paid          BIGINT NOT NULL DEFAULT 0,
    paid_board    TEXT, -- Null until the payout begins.
    paid_score    NUMERIC,
    paid_sequence BIGINT,
    paid_rank     BIGINT
);
CREATE INDEX unpaid_days ON score_days (day) WHERE paid = 0;

CREATE TABLE decks (
    account     BIGINT NOT NULL REFERENCES accounts,
    mode        TEXT NOT NULL,
    characters  TEXT NOT NULL,
    levels      TEXT NOT NULL,
    runes       TEXT NOT NULL,
    stats       TEXT NOT NULL,
    weapons     TEXT NOT NULL,
    relic_bonus BIGINT NOT NULL,
    strength    BIGINT NOT NULL,
    PRIMARY KEY (account, mode)
);
CREATE INDEX decks_by_strength ON decks (mode, strength);

CREATE TABLE open_matches (
    account       BIGINT NOT NULL REFERENCES accounts,
    mode          TEXT NOT NULL,
    enemy_user_id TEXT NOT NULL,
    PRIMARY KEY (account, mode)
);

CREATE TABLE tallies (
    account BIGINT NOT NULL REFERENCES accounts,
    mode    TEXT NOT NULL,
    day     BIGINT NOT NULL,
    wins    BIGINT NOT NULL,
    played  BIGINT NOT NULL,
    PRIMARY KEY (account, mode)
);

-- Once for each statement that sets bans, however many accounts it bans, and never for other changes to accounts: it
-- clears the boards of every banned account, which the index below finds at once.
CREATE INDEX banned_accounts ON accounts (id) WHERE banned <> 0;
CREATE FUNCTION banned_accounts_leave_the_boards() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    DELETE FROM scores WHERE account IN (SELECT id FROM accounts WHERE banned <> 0);
    DELETE FROM decks WHERE account IN (SELECT id FROM accounts WHERE banned <> 0);
    RETURN NULL;
END $$;
CREATE TRIGGER banned_accounts_leave_the_boards AFTER UPDATE OF banned ON accounts
    FOR EACH STATEMENT EXECUTE FUNCTION banned_accounts_leave_the_boards();

CREATE TABLE friend_codes (
    account BIGINT PRIMARY KEY REFERENCES accounts,
    friend  BIGINT NOT NULL REFERENCES accounts
);

CREATE TABLE operator_messages (
    account BIGINT NOT NULL REFERENCES accounts,
    sent_at BIGINT NOT NULL,
    message TEXT NOT NULL
);

CREATE TABLE chat (
    id       BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY, -- In the order in which the lines came.
    stamp    BIGINT NOT NULL,
    channel  BIGINT NOT NULL,
    language BIGINT NOT NULL,
    user_id  TEXT NOT NULL,
    message  TEXT NOT NULL
);
CREATE INDEX chat_by_room ON chat (channel, language, id);
CREATE INDEX chat_by_stamp ON chat (stamp);

CREATE TABLE credits (
    serial      BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY, -- Never reused: a save names its credits by it.
    account     BIGINT NOT NULL REFERENCES accounts,
    credited_at BIGINT NOT NULL,
    jewels      BIGINT NOT NULL,
    shop_row    BIGINT NOT NULL, -- The product's row for an order; -1 for a mail.
    order_id    TEXT UNIQUE,
    mail        BIGINT UNIQUE
);
CREATE INDEX credits_by_account ON credits (account, serial, jewels, shop_row);

CREATE TABLE score_levels (
    day   BIGINT NOT NULL,
    board TEXT NOT NULL,
    level BIGINT NOT NULL,
    PRIMARY KEY (day, board, level)
);

CREATE TABLE score_buckets (
    id       BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    day      BIGINT NOT NULL,
    board    TEXT NOT NULL,
    level    BIGINT NOT NULL, -- 0 for the pages of consecutive scores.
    score    NUMERIC NOT NULL, -- The first place: a head has Infinity, which is above every score, and sequence 0.
    sequence BIGINT NOT NULL,
    entries  BIGINT NOT NULL
);
CREATE UNIQUE INDEX score_buckets_in_order ON score_buckets (day, board, level, score, sequence DESC);

-- The buckets that hold the place, one on each level of its board. Written as one query, so that it is planned within
-- the statement that calls it.
CREATE FUNCTION score_buckets_holding(the_day BIGINT, the_board TEXT, the_score NUMERIC, the_sequence BIGINT)
    RETURNS TABLE (bucket BIGINT) LANGUAGE sql STABLE AS $$
    SELECT coalesce(
        (SELECT id FROM score_buckets WHERE day = the_day AND board = the_board AND level = levels.level
                                        AND score = the_score AND sequence <= the_sequence
         ORDER BY sequence DESC LIMIT 1),
        (SELECT id FROM score_buckets WHERE day = the_day AND board = the_board AND level = levels.level
                                        AND score > the_score
         ORDER BY score, sequence DESC LIMIT 1))
    FROM score_levels AS levels WHERE levels.day = the_day AND levels.board = the_board
$$;

-- Counting a place on every level of its board: an insert of a row (day, board, score, sequence, change) into this view
-- adds the change to the bucket of each level that holds the place.
CREATE VIEW score_counts AS SELECT day, board, score, sequence, 0::BIGINT AS change FROM scores WHERE false;
CREATE FUNCTION score_counts_reach_every_level() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    UPDATE score_buckets SET entries = entries + new.change
    WHERE id IN (SELECT bucket FROM score_buckets_holding(new.day, new.board, new.score, new.sequence));
    RETURN new;
END $$;
CREATE TRIGGER score_counts_reach_every_level INSTEAD OF INSERT ON score_counts
    FOR EACH ROW EXECUTE FUNCTION score_counts_reach_every_level();

CREATE FUNCTION scores_enter_their_buckets() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    INSERT INTO score_levels (day, board, level) SELECT DISTINCT day, board, 0 FROM entered ON CONFLICT DO NOTHING;
    INSERT INTO score_buckets (day, board, level, score, sequence, entries)
        SELECT DISTINCT day, board, 0, 'Infinity'::NUMERIC, 0, 0 FROM entered ON CONFLICT DO NOTHING;
    UPDATE score_buckets SET entries = entries + counted.change FROM (
        SELECT holding.bucket, count(*) AS change FROM entered AS places
        CROSS JOIN LATERAL score_buckets_holding(places.day, places.board, places.score, places.sequence) AS holding
        GROUP BY holding.bucket) AS counted
    WHERE id = counted.bucket;
    RETURN NULL;
END $$;
CREATE TRIGGER scores_enter_their_buckets AFTER INSERT ON scores
    REFERENCING NEW TABLE AS entered FOR EACH STATEMENT EXECUTE FUNCTION scores_enter_their_buckets();

CREATE FUNCTION scores_leave_their_buckets() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    UPDATE score_buckets SET entries = entries - counted.change FROM (
        SELECT holding.bucket, count(*) AS change FROM gone AS places
        CROSS JOIN LATERAL score_buckets_holding(places.day, places.board, places.score, places.sequence) AS holding
        GROUP BY holding.bucket) AS counted
    WHERE id = counted.bucket;
    RETURN NULL;
END $$;
CREATE TRIGGER scores_leave_their_buckets AFTER DELETE ON scores
    REFERENCING OLD TABLE AS gone FOR EACH STATEMENT EXECUTE FUNCTION scores_leave_their_buckets();

-- Every update is counted out and in again: a trigger that sees the rows before and after cannot name columns.
CREATE FUNCTION scores_move_between_buckets() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    INSERT INTO score_levels (day, board, level) SELECT DISTINCT day, board, 0 FROM entered ON CONFLICT DO NOTHING;
    INSERT INTO score_buckets (day, board, level, score, sequence, entries)
        SELECT DISTINCT day, board, 0, 'Infinity'::NUMERIC, 0, 0 FROM entered ON CONFLICT DO NOTHING;
    UPDATE score_buckets SET entries = entries + counted.change FROM (
        SELECT holding.bucket, sum(places.change) AS change
        FROM (SELECT day, board, score, sequence, -1 AS change FROM gone
              UNION ALL SELECT day, board, score, sequence, 1 FROM entered) AS places
        CROSS JOIN LATERAL score_buckets_holding(places.day, places.board, places.score, places.sequence) AS holding
        GROUP BY holding.bucket) AS counted
    WHERE id = counted.bucket AND counted.change <> 0;
    RETURN NULL;
END $$;
CREATE TRIGGER scores_move_between_buckets AFTER UPDATE ON scores
    REFERENCING OLD TABLE AS gone NEW TABLE AS entered FOR EACH STATEMENT
    EXECUTE FUNCTION scores_move_between_buckets();
)sql";

// A place's rank, walked down the levels of its board's tree as Board::StandingOf walks them
// (backend/commands/Boards.h): on each level the buckets from the first place of the parent bucket to the place's own
// bucket, and at the bottom the scores above the place within its own bucket. Run in the database, where each of those
// sums would otherwise be a round trip of its own.
constexpr const char* kPostgresRanks = R"sql(
CREATE FUNCTION score_rank(the_day BIGINT, the_board TEXT, the_score NUMERIC, the_sequence BIGINT) RETURNS BIGINT
LANGUAGE plpgsql STABLE AS $$
DECLARE
    top_level BIGINT;
    first_score NUMERIC := 'Infinity';
    first_sequence BIGINT := 0;
    own_score NUMERIC;
    own_sequence BIGINT;
    counted BIGINT;
    the_rank BIGINT := 1;
BEGIN
    SELECT level INTO top_level FROM score_levels WHERE day = the_day AND board = the_board
        ORDER BY level DESC LIMIT 1;
    FOR the_level IN REVERSE coalesce(top_level, -1)..0 LOOP
        SELECT score, sequence INTO own_score, own_sequence FROM score_buckets
            WHERE day = the_day AND board = the_board AND level = the_level AND score = the_score
              AND sequence <= the_sequence
            ORDER BY sequence DESC LIMIT 1;
        IF NOT FOUND THEN
            SELECT score, sequence INTO own_score, own_sequence FROM score_buckets
                WHERE day = the_day AND board = the_board AND level = the_level AND score > the_score
                ORDER BY score, sequence DESC LIMIT 1;
        END IF;
        IF first_score = own_score THEN
            SELECT coalesce(sum(entries), 0) INTO counted FROM score_buckets
                WHERE day = the_day AND board = the_board AND level = the_level AND score = first_score
                  AND sequence >= first_sequence AND sequence < own_sequence;
        ELSE
            SELECT (SELECT coalesce(sum(entries), 0) FROM score_buckets
                        WHERE day = the_day AND board = the_board AND level = the_level AND score = first_score
                          AND sequence >= first_sequence)
                 + (SELECT coalesce(sum(entries), 0) FROM score_buckets
                        WHERE day = the_day AND board = the_board AND level = the_level AND score < first_score
                          AND score > own_score)
                 + (SELECT coalesce(sum(entries), 0) FROM score_buckets
                        WHERE day = the_day AND board = the_board AND level = the_level AND score = own_score
                          AND sequence < own_sequence)
                INTO counted;
        END IF;
        the_rank := the_rank + counted;
        first_score := own_score;
        first_sequence := own_sequence;
    END LOOP;
    IF first_score = the_score THEN
        SELECT count(*) INTO counted FROM scores
            WHERE day = the_day AND board = the_board AND score = first_score AND sequence >= first_sequence
              AND sequence < the_sequence;
    ELSE
        SELECT (SELECT count(*) FROM scores WHERE day = the_day AND board = the_board AND score = first_score
                                              AND sequence >= first_sequence)
             + (SELECT count(*) FROM scores WHERE day = the_day AND board = the_board AND score < first_score
                                              AND score > the_score)
             + (SELECT count(*) FROM scores WHERE day = the_day AND board = the_board AND score = the_score
                                              AND sequence < the_sequence)
            INTO counted;
    END IF;
    RETURN the_rank + counted;
END $$;
)sql";

constexpr const char* kPostgresSteps[] = {kPostgresSchema, kUnheldCredits, kSharedLimits, kPostgresRanks};
} // namespace

std::span<const char* const> SchemaSteps()
{
    return kSteps;
}

std::span<const char* const> PostgresSchemaSteps()
{
    return kPostgresSteps;
}
} // namespace cobalt::backend
