-- A thread in its order "Top rated".
CREATE INDEX comments_of_upload_by_points ON comments (upload_id, points);
CREATE INDEX comments_of_video_by_points ON comments (video_id, points) WHERE video_id IS NOT NULL;
