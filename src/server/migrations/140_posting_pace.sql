-- When each player last posted a comment or downvoted one, for the host's limits on how often they may. Uploads need no
-- such rows: their own hold the times. A row is kept only while its limit counts it.
CREATE TABLE paced_deeds (
    user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    deed TEXT NOT NULL CHECK (deed IN ('comment', 'downvote')),
    -- The comment downvoted; none for a comment posted. Not a reference, since removing the comment undoes nothing.
    comment_id INTEGER,
    done_at INTEGER NOT NULL
) STRICT;
CREATE INDEX paced_deeds_of_user ON paced_deeds (user_id, deed, done_at);
