// Headless platform services.
