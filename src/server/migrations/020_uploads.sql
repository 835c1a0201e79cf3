-- Uploads and what players do with them. Counters are kept by triggers, so that every sort has an index.

CREATE TABLE uploads (
    id INTEGER PRIMARY KEY AUTOINCREMENT,  -- never reused: ids live on in share links
    user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    category TEXT NOT NULL,
    platform TEXT NOT NULL,
    version TEXT NOT NULL,
    title TEXT NOT NULL,
    description TEXT NOT NULL,
    port INTEGER NOT NULL DEFAULT 0,
    world_type TEXT NOT NULL DEFAULT '',
    status TEXT NOT NULL DEFAULT 'unfinished'
        CHECK (status IN ('unfinished', 'pending', 'approved', 'featured', 'reported', 'deleted')),
    filename TEXT NOT NULL UNIQUE,
    pictures INTEGER NOT NULL,
    videos TEXT NOT NULL DEFAULT '[]',  -- a JSON array of addresses
    sticky INTEGER NOT NULL DEFAULT 0,
    user_stickied INTEGER NOT NULL DEFAULT 0,
    sponsored INTEGER NOT NULL DEFAULT 0,
    reported INTEGER NOT NULL DEFAULT 0,
    flagged INTEGER NOT NULL DEFAULT 0,
    flag_notice TEXT NOT NULL DEFAULT '',
    votes INTEGER NOT NULL DEFAULT 0,
    stars INTEGER NOT NULL DEFAULT 0,
    favorited INTEGER NOT NULL DEFAULT 0,
    views INTEGER NOT NULL DEFAULT 0,
    skin_applied INTEGER NOT NULL DEFAULT 0,
    created_at INTEGER NOT NULL,
    featured_at INTEGER,
    commented_at INTEGER NOT NULL DEFAULT 0,
    active_at INTEGER GENERATED ALWAYS AS (max(created_at, commented_at)) STORED,
    -- The average, as if two players had given three stars: a single five does not top the list.
    score REAL GENERATED ALWAYS AS ((stars + 6.0) / (votes + 2)) STORED,
    -- Each star keeps an upload hot for another hour, each favourite for three.
    heat INTEGER GENERATED ALWAYS AS (created_at + 3600 * (stars + 3 * favorited)) STORED
) STRICT;
-- Sticky uploads head a section's list, whatever its sort.
CREATE INDEX uploads_by_date ON uploads (category, sticky, created_at);
CREATE INDEX uploads_by_activity ON uploads (category, sticky, active_at);
CREATE INDEX uploads_by_score ON uploads (category, sticky, score);
CREATE INDEX uploads_by_favorited ON uploads (category, sticky, favorited);
CREATE INDEX uploads_by_heat ON uploads (category, sticky, heat);
CREATE INDEX uploads_of_platform_by_date ON uploads (category, platform, sticky, created_at);
CREATE INDEX uploads_of_platform_by_activity ON uploads (category, platform, sticky, active_at);
CREATE INDEX uploads_of_platform_by_score ON uploads (category, platform, sticky, score);
CREATE INDEX uploads_of_platform_by_favorited ON uploads (category, platform, sticky, favorited);
CREATE INDEX uploads_of_platform_by_heat ON uploads (category, platform, sticky, heat);
CREATE INDEX uploads_featured ON uploads (category, platform, featured_at) WHERE status = 'featured';
CREATE INDEX uploads_by_user ON uploads (user_id, created_at);
CREATE INDEX uploads_by_title ON uploads (title);
CREATE INDEX uploads_flagged ON uploads (created_at) WHERE flagged;
CREATE INDEX uploads_unfinished ON uploads (created_at) WHERE status = 'unfinished';

CREATE VIRTUAL TABLE upload_search USING fts5(
    title, description, content = uploads, content_rowid = id, tokenize = trigram
);
CREATE TRIGGER upload_added AFTER INSERT ON uploads BEGIN
    INSERT INTO upload_search (rowid, title, description) VALUES (new.id, new.title, new.description);
END;
CREATE TRIGGER upload_edited AFTER UPDATE OF title, description ON uploads BEGIN
    INSERT INTO upload_search (upload_search, rowid, title, description)
        VALUES ('delete', old.id, old.title, old.description);
    INSERT INTO upload_search (rowid, title, description) VALUES (new.id, new.title, new.description);
END;
CREATE TRIGGER upload_removed AFTER DELETE ON uploads BEGIN
    INSERT INTO upload_search (upload_search, rowid, title, description)
        VALUES ('delete', old.id, old.title, old.description);
END;

-- The pictures that have arrived.
CREATE TABLE upload_pictures (
    upload_id INTEGER NOT NULL REFERENCES uploads ON DELETE CASCADE,
    number INTEGER NOT NULL,
    PRIMARY KEY (upload_id, number)
) STRICT, WITHOUT ROWID;

CREATE TABLE ratings (
    upload_id INTEGER NOT NULL REFERENCES uploads ON DELETE CASCADE,
    user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    stars INTEGER NOT NULL CHECK (stars BETWEEN 1 AND 5),
    PRIMARY KEY (upload_id, user_id)
) STRICT, WITHOUT ROWID;
CREATE TRIGGER rating_added AFTER INSERT ON ratings BEGIN
    UPDATE uploads SET votes = votes + 1, stars = stars + new.stars WHERE id = new.upload_id;
END;
CREATE TRIGGER rating_changed AFTER UPDATE OF stars ON ratings BEGIN
    UPDATE uploads SET stars = stars + new.stars - old.stars WHERE id = new.upload_id;
END;

CREATE TABLE favorites (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    upload_id INTEGER NOT NULL REFERENCES uploads ON DELETE CASCADE,
    UNIQUE (upload_id, user_id)
) STRICT;
CREATE INDEX favorites_by_user ON favorites (user_id);
CREATE TRIGGER favorite_added AFTER INSERT ON favorites BEGIN
    UPDATE uploads SET favorited = favorited + 1 WHERE id = new.upload_id;
END;
CREATE TRIGGER favorite_removed AFTER DELETE ON favorites BEGIN
    UPDATE uploads SET favorited = favorited - 1 WHERE id = old.upload_id;
END;

-- Looking at an upload again replaces its row, so the highest id is the latest visit.
CREATE TABLE history (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    upload_id INTEGER NOT NULL REFERENCES uploads ON DELETE CASCADE,
    UNIQUE (upload_id, user_id)
) STRICT;
CREATE INDEX history_by_user ON history (user_id);

-- When each device's view of an upload was last counted.
CREATE TABLE upload_views (
    upload_id INTEGER NOT NULL REFERENCES uploads ON DELETE CASCADE,
    device TEXT NOT NULL,
    counted_at INTEGER NOT NULL,
    PRIMARY KEY (upload_id, device)
) STRICT, WITHOUT ROWID;
