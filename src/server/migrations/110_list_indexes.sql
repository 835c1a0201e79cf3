-- Indexes in the orders of lists that the earlier ones left to a sort.
CREATE INDEX uploads_featured_by_date ON uploads (category, sticky, featured_at) WHERE status = 'featured';
CREATE INDEX uploads_featured_of_platform_by_date ON uploads (category, platform, sticky, featured_at)
    WHERE status = 'featured';
-- A player's own pinned uploads come first.
CREATE INDEX uploads_by_user_pinned ON uploads (user_id, user_stickied, created_at);
-- The rowid follows each entry, so that a player's followings come in the order in which they were followed.
CREATE INDEX follows_by_follower ON follows (follower_id);
