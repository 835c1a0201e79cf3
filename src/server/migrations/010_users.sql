-- Players and the ties between them. Times are seconds since 1970 throughout the database.

CREATE TABLE users (
    id INTEGER PRIMARY KEY,
    udid TEXT NOT NULL UNIQUE,
    device TEXT NOT NULL,  -- the hash of the identifier that registered this player
    nickname TEXT NOT NULL,
    nickname_key TEXT NOT NULL UNIQUE,  -- case-folded
    usertag TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    avatar TEXT NOT NULL DEFAULT '',
    bios TEXT NOT NULL DEFAULT '',
    moderator INTEGER NOT NULL DEFAULT 0,
    greeter INTEGER NOT NULL DEFAULT 0,  -- a sample player who welcomes newcomers
    status_badge INTEGER NOT NULL DEFAULT 1,
    gamecenter_name TEXT NOT NULL DEFAULT '',
    xbox_name TEXT NOT NULL DEFAULT '',
    mojang_name TEXT NOT NULL DEFAULT '',
    psn_name TEXT NOT NULL DEFAULT '',
    fbid TEXT,
    flagged INTEGER NOT NULL DEFAULT 0,
    flag_notice TEXT NOT NULL DEFAULT '',
    nickname_when_flagged TEXT NOT NULL DEFAULT '',
    nickname_changed_at INTEGER,
    usertag_changed_at INTEGER,
    created_at INTEGER NOT NULL,
    logged_in_at INTEGER NOT NULL DEFAULT 0,
    active_at INTEGER NOT NULL DEFAULT 0
) STRICT;
CREATE UNIQUE INDEX users_by_usertag ON users (usertag) WHERE usertag != '';
CREATE INDEX users_by_device ON users (device, logged_in_at);
CREATE INDEX users_by_activity ON users (active_at);
CREATE INDEX users_by_fbid ON users (fbid) WHERE fbid IS NOT NULL;
CREATE INDEX users_flagged ON users (id) WHERE flagged;
CREATE INDEX users_moderators ON users (id) WHERE moderator;

CREATE TABLE follows (
    id INTEGER PRIMARY KEY,
    follower_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    followed_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    notify INTEGER NOT NULL DEFAULT 1,  -- of the followed player's new uploads
    UNIQUE (follower_id, followed_id),
    CHECK (follower_id != followed_id)
) STRICT;
CREATE INDEX follows_by_followed ON follows (followed_id);

CREATE TABLE blocks (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    blocked_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    UNIQUE (user_id, blocked_id)
) STRICT;

CREATE TABLE ignores (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    ignored_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    scope TEXT NOT NULL CHECK (scope IN ('comments', 'uploads', 'all')),
    UNIQUE (user_id, ignored_id)
) STRICT;
