// Keeps the story's rule list from being empty until its first rule lands.
