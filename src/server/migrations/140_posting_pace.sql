-- When each player last posted a comment or downvoted one, for the host's limits on how often they may. Uploads need no
-- such rows: their own hold the times. A row is kept only while its limit counts it.
CREATE TABLE paced_deeds (
    user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    deed TEXT NOT NULL CHECK (deed IN ('comment', 'downvote')),
    -- The comment downvoted, whose removal takes the downvote with it, as the app can no longer take it back; none for
    -- a comment posted, which holds its author up even once it is removed.
    comment_id INTEGER REFERENCES comments ON DELETE CASCADE,
    done_at INTEGER NOT NULL,
    CHECK ((deed = 'downvote') = (comment_id IS NOT NULL))
) STRICT;
CREATE INDEX paced_deeds_of_user ON paced_deeds (user_id, deed, done_at);
CREATE INDEX paced_deeds_of_comment ON paced_deeds (comment_id) WHERE comment_id IS NOT NULL;
