-- Comments on uploads and on videos, and the votes on them.

CREATE TABLE comments (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    upload_id INTEGER REFERENCES uploads ON DELETE CASCADE,
    video_id TEXT,
    user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    message TEXT NOT NULL,
    warning INTEGER NOT NULL DEFAULT 0,
    points INTEGER NOT NULL DEFAULT 0,
    created_at INTEGER NOT NULL,
    CHECK ((upload_id IS NULL) != (video_id IS NULL))
) STRICT;
CREATE INDEX comments_of_upload ON comments (upload_id);
CREATE INDEX comments_of_video ON comments (video_id) WHERE video_id IS NOT NULL;
CREATE TRIGGER comment_added AFTER INSERT ON comments BEGIN
    UPDATE uploads SET commented_at = max(commented_at, new.created_at) WHERE id = new.upload_id;
END;

CREATE TABLE comment_votes (
    comment_id INTEGER NOT NULL REFERENCES comments ON DELETE CASCADE,
    user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    vote INTEGER NOT NULL CHECK (vote BETWEEN -1 AND 1),
    PRIMARY KEY (comment_id, user_id)
) STRICT, WITHOUT ROWID;
CREATE TRIGGER comment_vote_added AFTER INSERT ON comment_votes BEGIN
    UPDATE comments SET points = points + new.vote WHERE id = new.comment_id;
END;
CREATE TRIGGER comment_vote_changed AFTER UPDATE OF vote ON comment_votes BEGIN
    UPDATE comments SET points = points + new.vote - old.vote WHERE id = new.comment_id;
END;
